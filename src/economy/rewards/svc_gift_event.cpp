#include "economy/rewards/svc_gift_event.h"

#include <algorithm>
#include <vector>

#include "core/game.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/protocol/reply.h"
#include "core/state/config.h"
#include "core/state/items.h"
#include "core/state/reference.h"
#include "core/svc_loader.h"
#include "data/texts.h"
#include "economy/rewards/gift_cards.h"
#include "economy/rewards/rules/gift_gains.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/text.h"
#include "events/svc_spring_info.h"
#include "panels/svc_res.h"
#include "ui/kit/claim_button.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/shadowed_text.h"
#include "ui/kit/toast.h"

namespace brisolt {
namespace {

/// Of the screen height: the card's picture is 700 by 860 at a height of 1920.
constexpr double card_width = 0.365;
constexpr double card_height = 0.448;

/// The spring event's screen draws its counts anew.
void redraw_spring_screen(Game& game) {
  if (!game.SCENES.is_showed(Scene::SPRING_INFO)) return;
  game.SCENES.hide(Scene::SPRING_INFO);
  game.SCENES.show<svcSpringInfo>();
}

/// The things of a reply, which may come wrapped in a field of their own name.
std::optional<Things> things_of(const Reply& reply) {
  const Json field = reply.json["thing"];
  const Json inner = field["thing"];
  return read_as<Things>(inner.is_object() ? inner : field);
}

struct Entry {
  std::string picture;
  std::string text;
};

}  // namespace

void svcGiftEvent::get_gift(int id, const std::string& title) {
  Request request = game.cgi.gift.get_spring_user;
  request.url = std::to_string(id);
  game.api.cgi_perform(request, [this, id, title](const Reply& reply) {
    const auto overlay = [this] { game.SCENES.get<svcLoader>().mini_load_hide(); };
    Config& config = game.CONFIG;
    if (!reply.ok()) {
      toast_error(game, "connect");
      return overlay();
    }
    if (!reply.succeeded()) {
      // The gift counts as taken, so that it is not offered again.
      config.user_info.profile.gifts.push_back(id);
      game.DATA.save();
      redraw_spring_screen(game);
      toast_error(game, "error_event_gifts");
      return overlay();
    }
    Gains gains;
    if (const auto resources = reply.get<Resources>("resources")) {
      gains.resources = gains_of(*resources, config.res, {}, {}).resources;
      game.SCENES.get<svcRes>().update(*resources);
    }
    config.items.update(reply.json["items"]);  // The items that it brings are not shown.
    if (auto things = things_of(reply)) {
      gains.things = thing_gains(things->list, config.things.list);
      config.things = std::move(*things);
    }
    reply.read("gifts", config.user_info.profile.gifts);
    redraw_spring_screen(game);
    game.DATA.save();
    show_msg(title, std::move(gains));
    overlay();
  });
}

void svcGiftEvent::show_msg(const std::string& title, Gains gains) {
  if (showed()) return;
  gems_to_items(gains);
  const double width = _H * card_width;
  const double height = _H * card_height;
  GR = game.SCENES.layer(Layer::cards)->add_group({.x = centerX, .y = centerY, .name = "spring gift card"});
  GR->add_image("interface/gift/canvas.png", {.width = width, .height = height})->swallow_touches();
  // White, as the level card's words: gold would melt into the burst of light behind it.
  GR->add<ShadowedText>(
      {.text = title,
       .style =
           {.font = font_title, .size = _H * 0.026, .color = white, .width = width * 0.75, .align = Align::center}},
      {.y = -height * 0.32});

  std::vector<std::vector<Entry>> kinds;
  const auto add_kind = [&kinds](std::vector<Entry> entries) {
    if (!entries.empty()) kinds.push_back(std::move(entries));
  };
  std::vector<Entry> entries;
  for (const auto& [id, count] : gains.items) entries.push_back({item_picture(game, id), count_text(count)});
  add_kind(std::exchange(entries, {}));
  for (const auto& [key, amount] : gains.resources) {
    entries.push_back({card_resource_picture(key), count_text(amount)});
  }
  add_kind(std::exchange(entries, {}));
  for (const auto& [id, count] : gains.things) {
    const ThingRow* row = game.REFERENCE.things.get(id);
    // A thing that the tables do not describe shows as a gift box with its count.
    entries.push_back({row ? "things/" + row->name + ".png" : "items/gift_1.png",
                       row ? game.TEXTS("things", row->name) + " - " + count_text(count) : count_text(count)});
  }
  add_kind(std::move(entries));

  // Each kind is a row of one or two entries, with a third under the first two, and so on in pairs; the rows share the
  // card's middle between the title and the button.
  const auto lines_of = [](const std::vector<Entry>& kind) { return static_cast<int>(kind.size() + 1) / 2; };
  int lines = 0;
  for (const auto& kind : kinds) lines += lines_of(kind);
  const double pitch = lines == 0 ? 0 : std::min(height * 0.2, height * 0.56 / lines);
  const double top = height * 0.06 - lines * pitch / 2;
  const double icon = pitch * 0.66;
  const Mirror mirror(game);
  int line = 0;
  for (const auto& kind : kinds) {
    const int total = static_cast<int>(kind.size());
    for (int n = 0; n < total; ++n) {
      const bool alone = n == total - 1 && n % 2 == 0;
      const double x = alone ? 0 : mirror.offset((n % 2 == 0 ? -1 : 1) * width * 0.22);
      const double y = top + (line + n / 2 + 0.4) * pitch;
      const Entry& entry = kind[static_cast<std::size_t>(n)];
      GR->add_image(entry.picture, {.x = x, .y = y, .fit_width = icon, .fit_height = icon});
      // A thing's long name stays on one line, set smaller, so that it keeps clear of its picture and its neighbour.
      GR->add_text(entry.text, {.font = font_dig, .size = _H * 0.016, .color = white, .align = Align::center},
                   {.x = x, .y = y + icon * 0.66})
          ->shrink_to_fit({width * 0.4, _H});
    }
    line += lines_of(kind);
  }

  add_claim_button(game, GR, button_look::gift, {width * 0.5, height * 0.11}, [this] { hide(); },
                   {.y = height * 0.42, .name = "spring_gift_ok"});
}

void svcGiftEvent::hide() {
  GR->remove();
  GR = {};
}

}  // namespace brisolt
