/*
 * Draws a dark track with a red bar inside it and scales the bar to the share of health left.
 * `show` sets the width, compares the health with the one kept from the call before, and may have
 * `show_change` send up a number; then it stores the new health.
 */
#include "world/objects/health_bar.h"

#include "core/helpers/number_texts.h"
#include "ui/kit/shadowed_text.h"
#include "world/objects/map_look.h"

namespace brisolt {
namespace {

constexpr double whole(double length) { return static_cast<int>(length); }

constexpr Size track{whole(0.65 * cell_h), whole(0.045 * cell_h)};
constexpr Size full_bar{0.96 * track.width, whole(0.038 * cell_h)};
constexpr double opacity = 0.75;

}  // namespace

HealthBar::HealthBar(const Handle<Group>& parent) : gr_(parent->add_group({.y = -0.4 * cell_h - track.height / 2})) {
  gr_->add_rect(
      track,
      {.fill = rgb(0x870000), .stroke = rgb(0x3f0000), .stroke_width = 0.01 * cell_h, .corner_radius = 0.014 * cell_w},
      {.alpha = opacity});
  // Anchored at its left end, half its full width left of the middle, so a narrower bar keeps its
  // left edge in place.
  bar_ = gr_->add_rect(full_bar, {.fill = rgb(0xff0000), .corner_radius = 0.014 * cell_h},
                       {.x = -full_bar.width / 2, .anchor = anchor::left, .alpha = opacity, .name = "health"});
}

void HealthBar::show(Amount health, Amount max_health) {
  const double share = max_health > 0 ? static_cast<double>(health) / static_cast<double>(max_health) : 0;
  // A health of 30 out of 120 gives a quarter of the full width; 150 out of 100 is held at the
  // full width.
  bar_->set_width(full_bar.width * std::clamp(share, 0.0, 1.0));
  // The first call has nothing to compare with and shows no number. From 100 to 80 shows "- 20"; a
  // fall to 70 while that rises shows none, and the next call compares with 70.
  if (health_ && health != health_ && !delta_) show_change(health - *health_);
  health_ = health;
}

void HealthBar::show_change(Amount change) {
  const bool is_loss = change < 0;
  delta_ = gr_->add<ShadowedText>(
      {.text = std::string(is_loss ? "- " : "+ ") + ci_norm(std::abs(change)),
       .style = {.font = map_font, .size = 0.07 * cell_w, .color = rgb(is_loss ? 0xffa58d : 0xc6ff62)}},
      {.y = -track.height});
  delta_->tween({.time = 600, .delay = 500, .y = -2 * track.height, .alpha = 0, .on_complete = [text = delta_] {
                   text->remove();
                 }});
}

}  // namespace brisolt
