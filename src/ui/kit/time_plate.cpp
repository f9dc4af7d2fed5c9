/*
 * Stacks a rim, an optional picture, an optional shade and the time text in one group, all built
 * once by the constructor. Later updates change just the shade's width and the text.
 */
#include "ui/kit/time_plate.h"

#include <algorithm>
#include <cmath>

#include "core/helpers/time_texts.h"
#include "engine/widgets/nine_patch.h"
#include "ui/kit/materials.h"
#include "ui/kit/shadowed_text.h"

namespace brisolt {

TimePlate::TimePlate(const Handle<Group>& parent, const Options& options, const Placement& placement)
    : group_(parent->add_group(placement)) {
  // Without a bar width, a plate 200 by 40 gets a bar of 196 by 36.
  const Size bar = options.bar.width > 0
                       ? options.bar
                       : Size{options.size.width - options.size.height * 0.1, options.size.height * 0.9};
  length_ = bar.width;
  add_nine_patch(group_, materials::time(options.size.height), options.size);
  if (!options.picture.empty()) {
    group_->add_image(options.picture, {.width = bar.width, .height = bar.height, .alpha = options.alpha})
        ->set_filter(options.tint);
  }
  // Anchored by its right end to the bar's right end, so a change of width moves its left edge
  // alone.
  if (options.shade > 0) {
    shade_ = group_->add_rect(bar, {.fill = black.with_alpha(options.shade), .corner_radius = bar.height * 0.3},
                              {.x = bar.width / 2, .anchor = anchor::right});
  }
  time_ =
      group_->add<ShadowedText>({.style = {.size = options.font_size, .color = options.color},
                                 .offset = {std::ceil(options.font_size * 0.06), std::ceil(options.font_size * 0.06)},
                                 .shadow = grey(0.1, 0.9)});
  time_->shrink_to_fit({.width = bar.width * 0.92});
}

void TimePlate::show(Seconds left, double share_done) const {
  // The shade spans the share still to run: with a bar of 200 and 0.25 done it is 150 wide.
  // Clamping keeps the width between 0 and the bar's length.
  if (shade_) shade_->set_width(std::floor(length_ * (1 - std::clamp(share_done, 0.0, 1.0))));
  show_text(time2str(left));
}

void TimePlate::show_text(const std::string& text) const { time_->set_text(text); }

}  // namespace brisolt
