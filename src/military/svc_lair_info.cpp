/*
 * Asks the server about one lair and builds the whole window from the answer, so nothing is drawn
 * until it comes. One field of the answer, the loot, decides between two layouts: a single row of
 * amounts that the lair holds, or two rows of chances, for resources and for items. Both go
 * through the same row drawing, which spreads up to three entries evenly over the panel.
 */
#include "military/svc_lair_info.h"

#include <string>
#include <vector>

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/protocol/reply.h"
#include "data/texts.h"
#include "engine/widgets/scroll_view.h"
#include "ui/kit/look.h"
#include "ui/kit/svc_scroll.h"
#include "ui/kit/toast.h"

namespace brisolt {
namespace {

constexpr Size panel_size{900, 1000};
constexpr std::size_t row_places = 3;

/// A chance as the server wrote it, a text or a number, shown as received in every language.
std::string as_shown(const Json& value) { return value.text().value_or(""); }

}  // namespace

void svcLairInfo::show(const Params& params) {
  auto request = game.cgi.lair.info;
  request.body["level"] = params.level;
  request.body["id"] = params.id;
  game.api.cgi_perform(request, [this, opening = opening()](const Reply& reply) {
    // Closed after a failure, the window can be opened again.
    if (!reply.succeeded()) {
      toast_failure(game, reply, "unknown2");
      if (opening.alive()) close();
      return;
    }
    if (opening.alive()) refresh(reply);
  });
}

void svcLairInfo::refresh(const Reply& info_lair) {
  // Drawing starts from an empty group, so an earlier drawing is never left beneath the new one.
  GR->clear();
  add_backdrop(0.5)->on_touch([this](const Touch& touch) {
    // Only the start of a touch leaves the window; its later phases must not call back() again.
    if (touch.phase == TouchPhase::began) back();
    return true;
  });
  const Pane window = Pane::window(game, GR, panel_size);
  window.image("interface/lair_info/lair_info_panel.png", {.width = panel_size.width, .height = panel_size.height})
      ->swallow_touches();
  window.label(game.TEXTS("builds.lair"),
               {.y = -440, .size = 50, .color = colors::gold, .room = 700, .font = font_title});
  window.label(game.TEXTS("svc_tutorial.t_descript"), {.x = -380, .y = -345, .size = 36, .align = Align::left});
  window.label(game.TEXTS("_lvl.capt") + " " + info_lair.json["level"].text().value_or(""),
               {.x = 380, .y = -345, .size = 36, .color = colors::gold, .align = Align::right});

  const auto description = game.scrollView.create(
      {.gr = window.group, .width = 800, .height = 280, .x = 0, .y = -160, .friction = 0.6, .bounce = true});
  const auto text = description->content()->add_text(
      game.TEXTS("lairs.desc_txt"), {.size = 32, .color = white, .width = 780}, {.x = 10, .anchor = anchor::top_left});
  // The scroll range follows the laid out text, whose height depends on the language and is known
  // only once the text has been added.
  description->set_scroll_size({800, text->height()});

  const bool holds = static_cast<bool>(info_lair.json["loot"]);
  window.label(game.TEXTS("lairs", holds ? "loot_number" : "loot_chances"),
               {.y = 40, .size = 40, .color = colors::gold, .room = 800, .font = font_title});

  const auto draw_row = [&](const Json& table, double y, const std::string& folder, bool amounts) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& [key, value] : table.members()) {
      // Entries past the third are dropped, in the order in which the table lists them.
      if (entries.size() == row_places) break;
      entries.emplace_back(key, amounts ? ci_norm(static_cast<Amount>(value.number().value_or(0))) : as_shown(value));
    }
    // One more gap than there are entries keeps the row centred. Three entries give a pitch of 225
    // and centres at -225, 0 and 225; two give 300, with centres at -150 and 150. An empty table
    // draws nothing.
    const double pitch = panel_size.width / static_cast<double>(entries.size() + 1);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const double x = -panel_size.width / 2 + pitch * static_cast<double>(i + 1);
      window.image(folder + entries[i].first + ".png", {.x = x - 45, .y = y, .fit_width = 100, .fit_height = 100});
      window.label(entries[i].second, {.x = x + 15, .y = y, .size = 34, .align = Align::left});
    }
  };
  if (holds) {
    draw_row(info_lair.json["loot"]["rss"], 170, "raw/", true);
  } else {
    draw_row(info_lair.json["info"]["rss"], 170, "raw/", false);
    draw_row(info_lair.json["info"]["items"], 330, "items/", false);
  }
}

}  // namespace brisolt
