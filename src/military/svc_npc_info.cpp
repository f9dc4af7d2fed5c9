/*
 * Draws everything about one map enemy in a single pass, from the params and the player's own
 * power, without asking the server. The kind picks the name, the description and the loot
 * pictures, so it is brought into range before anything is drawn. The power shown and the power
 * rated differ: the label is scaled up, while the comparison with the player uses the number as
 * given.
 */
#include "military/svc_npc_info.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "engine/widgets/scroll_view.h"
#include "military/rules/army_info.h"
#include "military/rules/npc_loot.h"
#include "ui/kit/look.h"
#include "ui/kit/svc_scroll.h"

namespace brisolt {
namespace {

constexpr Size panel_size{900, 960};
constexpr int highest_level = 28;
constexpr double shown_power = 1.25;  ///< The map shows monsters a quarter stronger than the server counts them.

const char* rating_key(EnemyRating rating) {
  switch (rating) {
    case EnemyRating::weak: return "obj_alliance.top.weak_enemy";
    case EnemyRating::medium: return "obj_alliance.top.medium_enemy";
    case EnemyRating::strong: return "obj_alliance.top.strong_enemy";
  }
  // Reached only by a value outside the three cases, which then reads as medium.
  return "obj_alliance.top.medium_enemy";
}

}  // namespace

void svcNpcInfo::show(const Params& params) {
  // A kind outside 1 to npc_count becomes 1, so the texts and the loot are never looked up with a
  // number out of range.
  const int kind = params.kind >= 1 && params.kind <= npc_count ? params.kind : 1;
  // A level above the highest is shown as 1 and not cut to 28: 28 stays 28, while 29 gives 1.
  const int level = params.level > highest_level ? 1 : params.level;
  // This writes to the shared config, so the value outlives the window. It ensures that the rating
  // below has a number to read and that this number is positive.
  if (!game.CONFIG.cur_power || *game.CONFIG.cur_power <= 0) game.CONFIG.cur_power = 1;

  // The veil and the close button leave as soon as a finger comes down, silently.
  press_at_touch(
      add_backdrop(0.5, false), [this] { back(); }, "");
  const Pane window = Pane::window(game, GR, panel_size);
  window.image("interface/mobs_info.png", {.width = panel_size.width, .height = panel_size.height})->swallow_touches();
  press_at_touch(
      window.image("interface/mobs_info_close.png", {.x = 395, .y = -425, .name = "close"}), [this] { back(); }, "");

  const double left = -panel_size.width / 2 + 50;
  // The fraction is dropped: a power of 1001 gives 1251.25 and is shown as 1251.
  const auto power = static_cast<Amount>(std::floor(static_cast<double>(params.power) * shown_power));
  window.label(game.TEXTS("obj_alliance.top.power") + ": " + ci_norm(power),
               {.x = left, .y = -400, .size = 36, .color = colors::gold, .room = 380, .align = Align::left});
  // Dashes mean that the health is not known; a known health of 0 is still shown as a number.
  window.label(game.TEXTS("obj_alliance.top.health") + ": " + (params.health ? ci_norm(*params.health) : "---"),
               {.x = 40, .y = -400, .size = 36, .color = colors::gold, .room = 300, .align = Align::left});
  // The unscaled power is compared here. A monster of power 1000 is labelled 1250, but is rated as
  // 1000 against the player.
  const EnemyRating rating = rate_enemy(static_cast<double>(*game.CONFIG.cur_power), static_cast<double>(params.power));
  const Color rating_color = rating == EnemyRating::strong ? rgb(0xff6a5a)
                             : rating == EnemyRating::weak ? rgb(0x8ef06a)
                                                           : rgb(0xffd556);
  window.label(game.TEXTS(rating_key(rating)),
               {.x = left, .y = -335, .size = 34, .color = rating_color, .room = 760, .align = Align::left});

  std::string name = game.TEXTS("npc", std::to_string(kind));
  // This must be found out before the line breaks are replaced, because the size of the label
  // depends on it. The name then runs on one line, level with the text on its right.
  const bool several_lines = name.find('\n') != std::string::npos;
  std::ranges::replace(name, '\n', ' ');
  // 0.024 of the screen's height, or 0.022 for a name of several lines.
  const double name_size = Pane::design_height * (several_lines ? 0.022 : 0.024);
  window.label(name, {.x = left, .y = -260, .size = name_size, .room = 560, .align = Align::left, .font = font_title});
  window.label(game.TEXTS("_lvl.capt") + " " + std::to_string(level), {.x = panel_size.width / 2 - 50,
                                                                       .y = -260,
                                                                       .size = name_size,
                                                                       .color = colors::gold,
                                                                       .align = Align::right,
                                                                       .font = font_title});

  const auto description = game.scrollView.create(
      {.gr = window.group, .width = 800, .height = 240, .x = 0, .y = -85, .friction = 0.6, .bounce = true});
  const auto text = description->content()->add_text(game.TEXTS("npc_desc", std::to_string(kind)),
                                                     {.size = 32, .color = white, .width = 780},
                                                     {.x = 10, .anchor = anchor::top_left});
  // The view scrolls as far as the text reaches, so the height is taken after the text has been
  // laid out.
  description->set_scroll_size({800, text->height()});

  window.label(game.TEXTS("_info_npc.capt.2"),
               {.y = 85, .size = 40, .color = colors::gold, .room = 760, .font = font_title});
  const auto& loot = npc_loot(kind);
  const double pitch = 220;
  // Centres the row on the panel: three pictures stand at -220, 0 and 220, two at -110 and 110.
  const double first = -pitch * static_cast<double>(loot.size() - 1) / 2;
  for (std::size_t i = 0; i < loot.size(); ++i) {
    const double x = first + pitch * static_cast<double>(i);
    window.image("interface/boost_units/dark_bar.png", {.x = x, .y = 240, .width = 180, .height = 180});
    window.image("items/" + loot[i] + ".png", {.x = x, .y = 240, .fit_width = 160, .fit_height = 160});
  }
}

}  // namespace brisolt
