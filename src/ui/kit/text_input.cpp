#include "ui/kit/text_input.h"

#include <algorithm>
#include <cmath>

#include "engine/base/utf8.h"

namespace brisolt {

TextInput::TextInput(Stage& stage, Params params) : Group(stage), params_(std::move(params)) {
  TextStyle style{.font = params_.font,
                  .size = *params_.size,
                  .color = params_.color2.value_or(params_.color),
                  .width = params_.width,
                  .align = params_.align};
  shown_ = add_text("", style);
  if (params_.hint) {
    style.color = params_.hint->color;
    hint_ = add_text(params_.hint->txt, style, {.alpha = params_.hint->alpha});
    hint_->shrink_to_fit({.height = params_.height});
  }
  refresh();
  rect_ = add_rect({params_.width > 0 ? params_.width : width(), params_.height > 0 ? params_.height : height()},
                   {.fill = transparent});
}

void TextInput::set_text(std::string text) {
  params_.holder.reset();
  params_.text = std::move(text);
  if (field_ && field_->text() != params_.text) field_->set_text(params_.text);
  refresh();
}

void TextInput::set_field(Handle<TextField> field) {
  field_ = std::move(field);
  set_text(params_.holder ? "" : params_.text);
}

// The field lies on top of the stage, in a group of its own, and must not outlast what it edits.
void TextInput::on_removed() { field_->parent()->remove(); }

void TextInput::refresh() {
  const bool masked = params_.secure && !params_.holder;
  shown_->set_text(masked ? utf8::encode(std::u32string(utf8::length(text()), TextField::mask_character)) : text());
  hint_->set_visible(text().empty() && !field_);
  fit_lines();
}

// As many whole lines as the box holds: in its middle, or from its top for a multi-line input.
void TextInput::fit_lines() {
  const double line = shown_->caret(0).height();
  if (params_.height <= 0 || line <= 0) return;
  const double room = std::max(std::floor(params_.height / line), 1.0) * line;
  shown_->set_height(params_.is_multiline || shown_->text_size().height > room ? room : 0);
}

}  // namespace brisolt
