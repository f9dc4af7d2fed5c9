/*
 * Lays a tinted picture, a shade and a time text over each other once, then adjusts only the
 * shade's width and the text on each show().
 */
#include "town/view/time_bar.h"

#include <cmath>

#include "core/helpers/time_texts.h"
#include "town/rules/building_times.h"
#include "ui/kit/shadowed_text.h"

namespace brisolt {

TimeBar::TimeBar(Stage& stage, const Options& options) : Group(stage), length_(options.size.width) {
  add_image(options.picture, {.width = length_, .height = options.size.height, .alpha = 0.85})
      ->set_filter(options.tint);
  // The right edge stays fixed at half the length from the centre, so narrowing uncovers the
  // picture from the left.
  cover_ = add_rect(options.size, {.fill = black.with_alpha(0.6), .corner_radius = options.size.height * 0.15},
                    {.x = length_ / 2, .anchor = anchor::right});
  time_ = add<ShadowedText>({.style = {.size = options.font_size, .color = grey(0.95)}, .shadow = grey(0.15)});
  time_->shrink_to_fit({.width = length_ * 0.92});
}

void TimeBar::show(const Progress& progress) {
  // With a length of 200 and a quarter done, the shade is 150 wide.
  cover_->set_width(std::floor(length_ * (1 - progress.share_done())));
  time_->set_text(time2str(progress.left()));
}

}  // namespace brisolt
