/*
 * Lays out a styled string on demand and answers for its size, carets and drawing. Changes to
 * text, style or limit end in drop_layout, which discards the cached layout_ and reports changed
 * geometry; the next question rebuilds it in layout(). Requested sizes stay in style_, while the
 * colour in use is read from the node.
 */
#include "engine/scene/text.h"

#include "engine/base/utf8.h"
#include "engine/scene/drawing.h"
#include "engine/scene/numbers.h"
#include "engine/scene/stage.h"
#include "engine/text/font_library.h"
#include "engine/text/text_layout.h"

namespace brisolt {

namespace {

constexpr double largest_font_size = 10'000;

}  // namespace

Text::Text() = default;

Text::Text(Stage& stage, std::string text, TextStyle style)
    : Node(stage), text_(std::move(text)), right_to_left_(stage.right_to_left()) {
  set_style(std::move(style));
}

Text::~Text() = default;

std::string Text::text() const { return text_; }

void Text::set_text(std::string text) {
  // The same text is still laid out anew when the stage's direction differs from the copy in
  // right_to_left_.
  if (!stage() || (text == text_ && right_to_left_ == stage()->right_to_left())) return;
  text_ = std::move(text);
  right_to_left_ = stage()->right_to_left();
  drop_layout();
}

// style_.color can lag behind the node's colour. set_font_size and resize start from this copy, or
// set_style would bring the old colour back.
TextStyle Text::style() const {
  TextStyle style = style_;
  style.color = color();
  return style;
}

void Text::set_style(TextStyle style) {
  style_ = std::move(style);
  style_.size = tamed(style_.size, 0, largest_font_size);
  style_.width = tamed_length(style_.width);
  style_.height = tamed_length(style_.height);
  set_color(style_.color);
  drop_layout();
}

double Text::font_size() const { return limit_ == Size{} ? style_.size : layout().font_size(); }

void Text::set_font_size(double size) {
  TextStyle changed = style();
  changed.size = size;
  set_style(std::move(changed));
}

Size Text::text_size() const { return layout().extent(); }

void Text::shrink_to_fit(Size limit) {
  limit_ = {tamed_length(limit.width), tamed_length(limit.height)};
  drop_layout();
}

Bounds Text::caret(std::size_t index) const { return layout().caret(index); }

std::size_t Text::index_at(Point position) const { return layout().index_at(position); }

std::vector<Bounds> Text::selection(std::size_t first, std::size_t last) const {
  return layout().selection(first, last);
}

Bounds Text::lines_bounds() const {
  const Bounds box = local_bounds();
  const auto parts = selection(0, utf8::length(text_));
  if (parts.empty()) return box;
  Bounds lines = parts.front();
  for (const Bounds& part : parts) lines = lines.united(part);
  // Selection boxes count from the box's corner: with box.left at -50, a line from 10 to 60 lands
  // at -40 to 10.
  return {box.left + lines.left, box.top + lines.top, box.left + lines.right, box.top + lines.bottom};
}

std::optional<Bounds> Text::clip() const {
  if (style_.height <= 0 || text_size().height <= style_.height) return {};
  const Bounds box = local_bounds();
  // Only the bottom cuts exactly at the box; the other sides leave room for overhanging strokes,
  // 16 at size 32.
  return Bounds{box.left - overhang(), box.top - overhang(), box.right + overhang(), box.bottom};
}

// The drawing holds the address of the cached layout, so it must be taken again after drop_layout.
Drawing Text::drawing() const { return {TextDrawing{&layout()}}; }

Size Text::measure() const {
  return {style_.width > 0 ? style_.width : text_size().width, style_.height > 0 ? style_.height : text_size().height};
}

void Text::resize(std::optional<double> width, std::optional<double> height) {
  TextStyle changed = style();
  changed.width = width.value_or(style_.width);
  changed.height = height.value_or(style_.height);
  set_style(std::move(changed));
}

double Text::overhang() const { return style_.size / 2; }

void Text::drop_layout() {
  layout_.reset();
  geometry_changed();
}

const TextLayout& Text::layout() const {
  if (layout_) return *layout_;
  if (!stage()) return *(layout_ = std::make_unique<TextLayout>());
  const TextLayout::Options options{.fonts = stage()->fonts().chain(style_.font),
                                    .font_size = style_.size,
                                    .wrap_width = style_.width,
                                    .align = style_.align,
                                    .right_to_left = right_to_left_};
  // Fitting starts from the requested size each time, not from the last shrunken one, so a shorter
  // text can grow back.
  return *(layout_ = std::make_unique<TextLayout>(TextLayout::fitted(text_, options, limit_)));
}

}  // namespace brisolt
