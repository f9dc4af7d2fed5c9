/*
 * The window asks the server for the past takings of the throne and meanwhile draws its
 * background, title and back button. The reply is turned into rows, newest first, and each row
 * shows the flag, the age and two plates that open the alliance's card and the emperor's card.
 * Going back leads to the throne's window, while the caller's exit action is tied to hiding.
 */
#include "profile/svc_hall_of_fame.h"

#include <fmt/format.h>

#include "alliance/rules/alliance_card.h"
#include "alliance/svc_alliance_main.h"
#include "chat/rules/message_age.h"
#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/protocol/reply.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/widgets/scroll_view.h"
#include "profile/svc_player.h"
#include "profile/svc_throne.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/svc_btn.h"
#include "ui/kit/svc_flag.h"
#include "ui/kit/svc_scroll.h"
#include "ui/kit/toast.h"

namespace brisolt {
namespace {

constexpr Size body_size{1080, 1920};
constexpr double list_top = -560;
constexpr double list_bottom = 900;
constexpr Size row_size{1000, 250};
constexpr Color label_color = rgb(0x82663f);

}  // namespace

void svcHallOfFame::show(const Params& params) {
  params_ = params;
  game.api.cgi_perform(game.cgi.throne.get_list_history, [this, opening = opening()](const Reply& reply) {
    // The failure is told before the check below, so the player sees it even after leaving the
    // window.
    if (!reply.succeeded()) return toast_failure(game, reply, "error_hall_of_fame");
    // The reply may come after this opening has ended, and its rows must not be drawn then.
    if (!opening.alive()) return;
    draw_list(read_history(reply.json["throne"], game.now()));
    come_forward();
  });

  GR->add_rect({FULL_W, FULL_H}, {.fill = rgb(0x170f0d)}, {.anchor = anchor::top_left})->swallow_touches();
  GR->add_image("interface/throne/hall_of_fame.jpg", {.x = centerX, .y = centerY, .width = FULL_W, .height = FULL_H});
  body_ = Pane::window(game, GR, body_size);
  body_.image("interface/throne/upper_picture.jpg", {.y = -760, .width = 1080, .height = 300});
  body_.label(game.TEXTS("throne_info.hall_of_fame_scene.title"),
              {.y = -700, .size = 54, .color = rgb(0xf4df25), .room = 800, .font = font_title});
  game.button.showBack(GR, [this] { back(); });
}

void svcHallOfFame::draw_list(const std::vector<ThroneTaking>& rows) {
  // The list spans from -560 to 900 on the body, so it is 1460 high with its middle at y 170. At
  // 250 a row, nearly six rows show at once.
  const auto scroll = game.scrollView.create({.gr = body_.group,
                                              .width = row_size.width,
                                              .height = list_bottom - list_top,
                                              .x = 0,
                                              .y = (list_top + list_bottom) / 2,
                                              .friction = 0.6});
  const auto content = scroll->content();
  for (int i = 0; i < std::ssize(rows); ++i) {
    // A row is placed by its middle: the first at y 125, the second at 375. Names count from 1, so
    // the first is "taking_1".
    const auto row = content->add_group(
        {.x = row_size.width / 2, .y = row_size.height * (i + 0.5), .name = fmt::format("taking_{}", i + 1)});
    draw_row(Pane(game, row), rows[i], i + 1);
  }
}

void svcHallOfFame::draw_row(const Pane& row, const ThroneTaking& taking, int index) {
  row.image("interface/throne/bar_main.png", {.width = row_size.width - 10, .height = row_size.height - 14});
  // The flag is made by game.flag and not through the pane, so its place is mirrored beforehand.
  const Placement flag = row.mirrored({.x = -390});
  game.flag.create({.gr = row.group, .hex = taking.flag, .x = flag.x, .y = 6, .width = 150});
  row.ink(GetTimeMsg(game.TEXTS, taking.time, game.now()),
          {.x = 400, .y = -88, .size = 30, .color = rgb(0x68120a), .room = 360, .align = Align::right});

  // Draws one labelled line of the row: the caption, the plate behind the text, the text itself
  // and the press on the plate. The name and the row's index together tell the plates apart, as in
  // "alliance_1" and "emperor_1".
  const auto plate_line = [&](double y, const std::string& label, const std::string& picture, const std::string& text,
                              const std::string& name, Action action) {
    const bool wide = needs_wide_plate(text);
    // The row's inner width is 990, so a plate is 495 wide or 396.
    const double width = (row_size.width - 10) * (wide ? 0.5 : 0.4);
    row.ink(label + ":", {.x = -280, .y = y, .size = 30, .color = label_color, .room = 200, .align = Align::left});
    // The left edge stays at -60 for both widths, and a wide plate grows to the right: its middle
    // is at 187.5, a narrow one's at 138.
    const double x = -60 + width / 2;
    const auto plate =
        row.image(picture, {.x = x, .y = y, .width = width, .height = 66, .name = fmt::format("{}_{}", name, index)});
    // A tag in brackets before a Latin name reads left to right also among right-to-left words.
    row.ink(Mirror(game).figure(text),
            {.x = x, .y = y, .size = wide ? 26.0 : 32.0, .color = black, .room = width - 24});
    press(plate, {.action = std::move(action)});
  };
  // The ids are copied into the actions, since the rows they come from are gone once the list is
  // drawn.
  plate_line(-10, game.TEXTS("throne_info.hall_of_fame_scene.clan"), "interface/throne/field_clan.png",
             alliance_text(taking), "alliance", [this, clan = taking.clanId] { open_alliance(clan); });
  plate_line(70, game.TEXTS("throne_info.hall_of_fame_scene.imperator"), "interface/throne/field_emperor.png",
             taking.king, "emperor", [this, king = taking.kingId] { open_emperor(king); });
}

void svcHallOfFame::open_alliance(Id clan) { open_alliance_by_id(game, clan, CardRank::viewers); }

void svcHallOfFame::open_emperor(Id king) {
  auto& card = game.SCENES.get<svcPlayer>();
  // The player's own card is asked for without an id, any other by its id.
  if (king == game.CONFIG.user_info.id) return card.get_scene();
  card.get_scene(king);
}

void svcHallOfFame::leave() {
  close();
  game.SCENES.show<svcThrone>();
}

// The exit action is called here and not in leave, so it does not depend on the back button being
// the way out.
void svcHallOfFame::hide() { call(params_.exit); }

}  // namespace brisolt
