/*
 * Adds a value slider to the given group, with a track 0.7 of `FULL_W` wide unless the options set
 * a width.
 */
#pragma once

#include "core/component.h"
#include "ui/kit/value_slider.h"

namespace brisolt {

/// Makes value sliders.
class svcSlider final : public Component {
 public:
  using Component::Component;

  Handle<ValueSlider> new_(const Handle<Group>& gr, const ValueSlider::Options& options,
                           const Placement& placement = {}) const {
    return gr->emplace<ValueSlider>(placement, options, FULL_W * 0.7);
  }
};

}  // namespace brisolt
