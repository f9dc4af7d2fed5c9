#include "ui/kit/shadowed_text.h"

namespace brisolt {

ShadowedText::ShadowedText(Stage& stage, const Options& options) : Group(stage) {
  shadow_ = add_text(options.text, options.style, {.x = options.offset.x, .y = options.offset.y});
  shadow_->set_color(options.shadow);
  front_ = add_text(options.text, options.style);
  set_fixed_size(front_->size());
}

void ShadowedText::set_text(const std::string& text) {
  shadow_->set_text(text);
  front_->set_text(text);
  set_fixed_size(front_->size());
}

void ShadowedText::shrink_to_fit(Size limit) {
  shadow_->shrink_to_fit(limit);
  front_->shrink_to_fit(limit);
  set_fixed_size(front_->size());
}

}  // namespace brisolt
