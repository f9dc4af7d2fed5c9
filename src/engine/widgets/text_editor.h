#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace brisolt {

/// A text with a caret and a selection, and nothing that draws. Places count characters, from 0 before the first.
class TextEditor {
 public:
  const std::u32string& characters() const { return characters_; }
  std::string text() const;
  /// What follows the caret stays behind it, so that taking back an edit leaves the caret where it was.
  void set_text(std::string_view text);

  std::size_t caret() const { return caret_; }
  std::size_t selection_start() const { return std::min(caret_, mark_); }
  std::size_t selection_end() const { return std::max(caret_, mark_); }
  bool has_selection() const { return caret_ != mark_; }
  std::string selection() const;

  /// With `select` the selection grows to the new place; without, there is none afterwards.
  void move_to(std::size_t place, bool select);
  void move_back(bool select);
  void move_forward(bool select);
  void select_all();

  /// These replace the selection, if there is one.
  void insert(std::u32string_view characters);
  void erase_back();
  void erase_forward();

 private:
  std::u32string characters_;
  std::size_t caret_ = 0;
  std::size_t mark_ = 0;  ///< The other end of the selection.
};

}  // namespace brisolt
