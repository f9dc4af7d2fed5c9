/*
 * Edits a string of characters through the interval between caret and mark. Insertion and both
 * erasures end in one replacement of that interval, which may be empty, and then collapse it
 * through move_to(), which keeps the caret inside the text.
 */
#include "engine/widgets/text_editor.h"

#include "engine/base/utf8.h"

namespace brisolt {

std::string TextEditor::text() const { return utf8::encode(characters_); }

void TextEditor::set_text(std::string_view text) {
  const std::size_t behind_caret = characters_.size() - caret_;
  characters_ = utf8::decode(text);
  // With "abcd" and the caret at 3, one character lies behind it, so a new text "xyz" puts the
  // caret at 2.
  move_to(characters_.size() - std::min(behind_caret, characters_.size()), false);
}

std::string TextEditor::selection() const {
  return utf8::encode(characters_.substr(selection_start(), selection_end() - selection_start()));
}

void TextEditor::move_to(std::size_t place, bool select) {
  caret_ = std::min(place, characters_.size());
  if (!select) mark_ = caret_;
}

void TextEditor::move_back(bool select) {
  // The maximum keeps a caret at 0 from wrapping round, as places are unsigned.
  move_to(has_selection() && !select ? selection_start() : std::max<std::size_t>(caret_, 1) - 1, select);
}

void TextEditor::move_forward(bool select) {
  move_to(has_selection() && !select ? selection_end() : caret_ + 1, select);
}

void TextEditor::select_all() {
  mark_ = 0;
  caret_ = characters_.size();
}

void TextEditor::insert(std::u32string_view characters) {
  const std::size_t start = selection_start();
  characters_.replace(start, selection_end() - start, characters);
  move_to(start + characters.size(), false);
}

void TextEditor::erase_back() {
  // At the text's start this selects nothing, and insert() then replaces nothing.
  if (!has_selection()) move_back(true);
  insert({});
}

void TextEditor::erase_forward() {
  if (!has_selection()) move_forward(true);
  insert({});
}

}  // namespace brisolt
