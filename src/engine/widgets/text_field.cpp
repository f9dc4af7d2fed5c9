/*
 * Turns touches, keys and typed text into calls on a TextEditor, then draws the field anew from
 * the editor's state. Changes of the text by the user pass through edit(), which asks whether the
 * field is editable and tells the listener before refresh() draws. Within refresh() the text is
 * set first, because the caret, the highlight and the scrolling are all measured on the text as
 * laid out. Without a stage nothing is drawn, though the editor still changes.
 */
#include "engine/widgets/text_field.h"

#include <algorithm>

#include "engine/base/utf8.h"
#include "engine/device/device.h"
#include "engine/engine.h"

namespace brisolt {
namespace {

using Phase = TextField::Event::Phase;

constexpr Color highlight_color = rgb(0x3d8bff, 0.45);
constexpr double placeholder_alpha = 0.45;
constexpr double caret_width = 3;
constexpr double padding_per_font_size = 0.4;
constexpr Millis blink_period = 530;

/// A Persian or Arabic layout types digits of its own, which no reader of a number understands.
char32_t with_latin_digit(char32_t character) {
  // U+06F5 lies five past U+06F0 and becomes '5'.
  for (const char32_t zero : {U'\u0660', U'\u06f0'}) {
    if (character >= zero && character <= zero + 9) return U'0' + (character - zero);
  }
  return character;
}

/// What is left of typed or pasted text when only the keys of the field's keyboard count.
std::u32string typeable(std::string_view text, const TextField::Options& options) {
  const bool numeric = options.keyboard == Keyboard::number || options.keyboard == Keyboard::decimal;
  std::u32string kept;
  for (char32_t character : utf8::decode(text)) {
    if (numeric) character = with_latin_digit(character);
    // This runs before the filter below, so a pasted "a\r\nb" becomes "a b" in a field of one
    // line: the newline turns into a space, and the carriage return, being below the space, is
    // dropped.
    if (character == U'\t' || (character == U'\n' && !options.multiline)) character = U' ';
    const bool digit = character >= U'0' && character <= U'9';
    const bool point = character == U'.' && options.keyboard == Keyboard::decimal;
    const bool printable = character == U'\n' || (character >= U' ' && character != U'\x7f');
    if (numeric ? digit || point : printable) kept += character;
  }
  return kept;
}

double share_of(Align align) { return align == Align::left ? 0 : align == Align::center ? 0.5 : 1; }

/// Where the start of a text of this `extent` goes, so that the stretch from `first` to `last` of it lies in a box of
/// this `room`. It moves as little as it can from `offset`; a text that fits is aligned by `share`.
double slide(double offset, double extent, double room, double first, double last, double share) {
  if (extent <= room) return (room - extent) * share;
  // With a text of 300 in a room of 100, an offset of 0 and a caret from 250 to 253, the result is
  // -153: the caret's right edge meets the box's. The start wins over the end where the stretch is
  // longer than the room. The early return above guarantees that the clamp's lower bound is below
  // its upper one.
  return std::clamp(std::max(std::min(offset, room - last), -first), room - extent, 0.0);
}

}  // namespace

TextField::TextField() = default;

TextField::TextField(Stage& stage, Options options) : Control(stage), options_(std::move(options)) {
  background_ = add_rect(options_.size, {.fill = options_.background});
  sheet_ = add_group();
  highlight_ = sheet_->add_group();
  shown_text_ = sheet_->add_text("", options_.style, {.anchor = anchor::top_left});
  caret_ = sheet_->add_rect({caret_width, 0}, {.fill = options_.style.color}, {.anchor = anchor::top});
  editor_.set_text(options_.text);
  set_fixed_size(options_.size);
  // Uses the background and the shown text, and through refresh() the other children, so all of
  // them must exist by now.
  on_resized();
}

std::string TextField::text() const { return editor_.text(); }

void TextField::set_text(std::string_view text) {
  editor_.set_text(text);
  refresh();
}

void TextField::on_resized() {
  background_->set_size(size());
  set_clip(local_bounds());
  TextStyle style = options_.style;
  // A multiline text takes its width from the box, so the style is set again at each resize, and
  // before refresh() measures the caret in the new layout.
  style.width = options_.multiline ? inner_box().width() : 0;
  style.height = 0;
  shown_text_->set_style(style);
  refresh();
}

void TextField::handle_touch(const Touch& touch) {
  const bool began = touch.phase == TouchPhase::began;
  if (!options_.editable || touch.is_over() || !(began || has_focus(touch.finger))) return;
  // The first touch places the caret and the mark together; later moves of the same finger shift
  // only the caret and so stretch the selection. The position is taken relative to the sheet,
  // which accounts for how far the text is scrolled.
  editor_.move_to(shown_text_->index_at(sheet_->to_local(touch.position)), !began);
  refresh();
  if (!began) return;
  take_focus(touch.finger);
  take_keyboard();
}

bool TextField::handle_key(const KeyEvent& event) {
  // Rests on the order of the Key enumeration: what is declared before enter is not consumed here.
  // From enter on, a release is consumed too, though only a press acts.
  if (event.key < Key::enter) return false;
  if (event.down) press(event);
  refresh();
  return true;
}

void TextField::press(const KeyEvent& event) {
  switch (event.key) {
    case Key::enter: return options_.multiline ? handle_text("\n") : report(Phase::submitted, text());
    case Key::backspace: return edit(&TextEditor::erase_back);
    case Key::erase: return edit(&TextEditor::erase_forward);
    case Key::left: return move_sideways(true, event.shift);
    case Key::right: return move_sideways(false, event.shift);
    case Key::up: return move_by_lines(-1, event.shift);
    case Key::down: return move_by_lines(1, event.shift);
    case Key::home: return editor_.move_to(0, event.shift);
    case Key::end: return editor_.move_to(editor_.characters().size(), event.shift);
    case Key::select_all: return editor_.select_all();
    case Key::copy: return copy();
    // The copy must come first, while the selection still exists. A field that is not editable
    // copies but keeps its text.
    case Key::cut: copy(); return edit([](TextEditor& editor) { editor.insert({}); });
    case Key::paste: return handle_text(engine().device.clipboard());
    default: return;
  }
}

void TextField::handle_text(std::string_view text) {
  const std::u32string characters = typeable(text, options_);
  // Text of which nothing is left must not reach insert(), where an empty string would erase the
  // selection.
  if (!characters.empty()) edit([&characters](TextEditor& editor) { editor.insert(characters); });
}

void TextField::keyboard_changed(bool has_keyboard) {
  refresh();
  report(has_keyboard ? Phase::began : Phase::ended, text());
}

// The start of the text decides for all of it, so that the caret cannot get stuck where two scripts meet.
void TextField::move_sideways(bool leftwards, bool select) {
  const bool runs_leftwards = shown_text_->caret(1).left < shown_text_->caret(0).left;
  // Places follow the order of reading. The right key goes forward in a left-to-right text, and
  // the left key does in a right-to-left one.
  if (leftwards == runs_leftwards) return editor_.move_forward(select);
  editor_.move_back(select);
}

void TextField::move_by_lines(int lines, bool select) {
  // Probes the point one caret height above or below the caret's middle. The column is taken from
  // the caret afresh each time, so passing through a short line does not bring the former column
  // back.
  const Bounds caret = shown_text_->caret(editor_.caret());
  editor_.move_to(shown_text_->index_at(caret.center() + Point{0, lines * caret.height()}), select);
}

void TextField::copy() {
  if (editor_.has_selection() && !options_.masked) engine().device.set_clipboard(editor_.selection());
}

// The listener comes before the drawing, so that a text that it refuses is never laid out.
void TextField::edit(const std::function<void(TextEditor&)>& change) {
  if (!options_.editable) return;
  // Kept before the change, both to see whether the text differs at all and to let the listener
  // put it back. Replacing a selection with the same characters is redrawn but not reported.
  std::string old_text = text();
  change(editor_);
  if (text() != old_text) report(Phase::editing, std::move(old_text));
  refresh();
}

void TextField::report(Phase phase, std::string old_text) const {
  call(options_.on_input, Event{phase, text(), std::move(old_text)});
}

void TextField::refresh() {
  if (!stage()) return;
  const std::size_t length = editor_.characters().size();
  // One mask character stands for each real one, so places found in the shown text are valid in
  // the editor as well.
  const std::string shown = options_.masked ? utf8::encode(std::u32string(length, mask_character)) : text();
  shown_text_->set_text(length == 0 ? options_.placeholder : shown);
  shown_text_->set_alpha(length == 0 ? placeholder_alpha : 1);
  show_caret();
  scroll_to_caret();
}

void TextField::show_caret() {
  // The old timer would go on toggling the caret. Starting a new one at each refresh also keeps
  // the caret steadily visible for one blink period after a key or a touch.
  blink_.cancel();
  highlight_->clear();
  caret_->set_visible(has_keyboard() && !editor_.has_selection());
  if (!has_keyboard()) return;

  for (const Bounds& box : shown_text_->selection(editor_.selection_start(), editor_.selection_end())) {
    highlight_->add_rect(box.size(), {.fill = highlight_color}, {.x = box.center().x, .y = box.center().y});
  }
  const Bounds place = shown_text_->caret(editor_.caret());
  caret_->set_position(place.left, place.top);
  caret_->set_height(place.height());
  // A timer started here would make the caret, hidden during a selection, appear again.
  if (editor_.has_selection()) return;
  blink_ = scope().every(blink_period, [caret = caret_] { caret->set_visible(!caret->visible()); });
}

void TextField::scroll_to_caret() {
  const Bounds box = inner_box();
  // Without the keyboard the start of the text is kept in sight instead of the caret.
  const Bounds caret = shown_text_->caret(has_keyboard() ? editor_.caret() : 0);
  // The caret can reach past the measured text, and counting its right edge leaves room to scroll
  // it fully into the box.
  const double extent_x = std::max(shown_text_->width(), caret.right);
  const double extent_y = std::max(shown_text_->height(), caret.bottom);
  const double x =
      slide(sheet_->x() - box.left, extent_x, box.width(), caret.left, caret.right, share_of(options_.style.align));
  const double y = options_.multiline ? slide(sheet_->y() - box.top, extent_y, box.height(), caret.top, caret.bottom, 0)
                                      : (box.height() - extent_y) / 2;
  sheet_->set_position(box.left + x, box.top + y);
}

Bounds TextField::inner_box() const {
  const Bounds box = local_bounds();
  // A font size of 20 gives a padding of 8 on each side.
  const double padding = options_.style.size * padding_per_font_size;
  return {box.left + padding, box.top + padding, box.right - padding, box.bottom - padding};
}

}  // namespace brisolt
