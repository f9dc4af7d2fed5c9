/*
 * Fills a window with one of two views, each drawn afresh by a single call that keeps nothing for
 * later. One multiplies per-level resource amounts by the castle's level and lists them; the other
 * sets out two figures for a castle handed in by the caller, in the look of a message box. In
 * both, the background picture swallows touches. The only press handled here is the message box's
 * button, which goes back.
 */
#include "military/reports/svc_exploring.h"

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "engine/scene/group.h"
#include "ui/kit/button_meaning.h"
#include "ui/kit/look.h"
#include "ui/kit/pane.h"

namespace brisolt {
namespace {

constexpr Size box_size{680, 640};
constexpr Color ink = rgb(0x3a2414);
constexpr Color green = rgb(0x2e7a1c);
constexpr Color red = rgb(0xa3201a);
/// What an unknown castle is reckoned to hold.
constexpr Amount unknown_worth = 1'000'000;

}  // namespace

void svcExploring::show_safe() {
  add_backdrop(0.5, /*leaves=*/false);
  const Pane box = Pane::window(game, GR, box_size, _W * 0.9);
  box.image("interface/new_message/textbox_yellow.png", {.width = box_size.width, .height = box_size.height})
      ->swallow_touches();
  box.ink(game.TEXTS("_safe_res.capt"), {.y = -270, .size = 34, .color = ink, .room = 600, .font = font_title});

  // A castle level of 0 counts as 1; otherwise the multiplication below would list nothing but
  // zeros.
  const int level = std::max(game.CONFIG.buildings.level_of("castle"), 1);
  const auto amounts = safe_amounts(level);
  const double pitch = 44;
  // Rows go down from -220 in steps of 44, so the third stands at -132. The box ends at 320: a
  // thirteenth row, at 308, is the last whose middle still falls inside it.
  double y = -220;
  for (const auto& [resource, per_level] : amounts) {
    const Amount kept = per_level * level;
    const Pane line = box.part({.y = y});
    line.image("raw/" + std::string(resource) + ".png", {.x = -280, .fit_height = 38});
    line.ink(game.TEXTS("res", resource), {.x = -245, .size = 26, .color = ink, .room = 250, .align = Align::left});
    line.ink(ci_norm(kept), {.x = 150, .size = 26, .color = ink, .align = Align::right});
    line.ink(ci_norm(per_level),
             {.x = 290, .size = 26, .color = kept < per_level ? red : green, .align = Align::right});
    y += pitch;
  }
}

void svcExploring::intelligence(const CastleIntelligence& castle) {
  const auto text = [this](int line) { return game.TEXTS("exploring", line); };
  add_backdrop(0.5, /*leaves=*/false);
  constexpr Size size{1048, 680};
  const Pane box = Pane::window(game, GR, size, FULL_W * (IS_IPAD ? 0.67 : 0.97));
  box.image("interface/msg_box.png", {.width = size.width, .height = size.height})->swallow_touches();
  // Text 5 heads the player's own castle, text 1 any other.
  box.ink(text(castle.my_city ? 5 : 1) + ":", {.x = -size.width * 0.42,
                                               .y = -size.height * 0.36,
                                               .size = 42,
                                               .color = black,
                                               .room = 880,
                                               .align = Align::left});

  const auto figure = [&](double x, const std::string& caption, const std::string& icon, Amount value) {
    box.ink(caption, {.x = x, .y = -110, .size = 40, .color = ink, .room = 420});
    box.image(icon, {.x = x, .y = 10, .fit_height = 130});
    box.ink(ci_norm(value), {.x = x, .y = 115, .size = 46, .color = ink, .room = 420});
  };
  // The two columns stand a quarter of the width from the middle, at -262 and 262.
  figure(-size.width / 4, text(2), "interface/army/player_power.png", castle_power(castle));
  // Only an absent worth is replaced by the reckoned one; a known worth of 0 is shown as 0.
  figure(size.width / 4, text(3), "interface/army/backpack.png", castle.rss_cost.value_or(unknown_worth));

  const auto button =
      box.image("interface/msg_btn_red.png", {.y = size.height * 0.415, .width = 294, .height = 94, .name = "no"});
  box.ink(text(4), {.y = size.height * 0.415, .size = 38, .color = button_ink, .room = 260});
  press(button, [this] { back(); });
}

}  // namespace brisolt
