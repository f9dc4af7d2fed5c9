/*
 * Opens a dialog that fades in, draws two of a castle's figures on it, and closes it once a
 * fade-out has run to its end. `leaving_` ties the two ends together: opening clears it and the
 * first leave sets it.
 */
#include "military/reports/castle_panel.h"

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "data/texts.h"
#include "engine/scene/group.h"
#include "ui/kit/look.h"

namespace brisolt {
namespace {

constexpr Millis fade_time = 300;

}  // namespace

Pane CastlePanel::open_panel(const std::string& picture, Size size) {
  leaving_ = false;
  const Pane panel = open_dialog({.size = size, .shown_width = FULL_W * (IS_IPAD ? 0.7 : 0.9), .veil = 0.3});
  panel.image(picture, {.width = size.width, .height = size.height})->swallow_touches();
  GR->set_alpha(0);
  scope.tween(GR, {.time = fade_time, .alpha = 1});
  return panel;
}

void CastlePanel::draw_figures(const Pane& panel, const CastleIntelligence& castle, double y) const {
  const auto figure = [&](double x, const std::string& heading, const std::string& icon, Amount value) {
    panel.label(game.TEXTS("info_castle", heading),
                {.x = x, .y = y - 60, .size = 34, .color = colors::gold, .room = 380});
    panel.image(icon, {.x = x - 90, .y = y + 20, .fit_height = 96});
    panel.label(ci_norm(value), {.x = x - 30, .y = y + 20, .size = 46, .room = 200, .align = Align::left});
  };
  figure(-220, "power", "interface/army/player_power.png", castle_power(castle));
  // A castle whose `rss_cost` is empty shows 0 here.
  figure(220, "res", "interface/army/backpack.png", castle.rss_cost.value_or(0));
}

void CastlePanel::leave() {
  // A second call while the panel fades out stops here, so one opening starts one fade and one
  // close().
  if (std::exchange(leaving_, true)) return;
  scope.tween(GR, {.time = fade_time, .alpha = 0, .on_complete = [this] { close(); }});
}

}  // namespace brisolt
