#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/text/align.h"

namespace brisolt {

class TextLayout;

struct TextStyle {
  std::string font;  ///< Its name in the font root, without the ending. Empty for the stage's default font.
  double size = 32;
  Color color = white;
  double width = 0;   ///< Above 0: the width of the box, at which lines wrap.
  double height = 0;  ///< Above 0: the height of the box, below which lines are cut off.
  Align align = Align::left;
};

/// Shaped text. Its natural size is its box, or the text's own extent where none is given; it is right at once after
/// every change. Setting its size sets the box.
class Text : public Node {
 public:
  Text();
  Text(Stage& stage, std::string text, TextStyle style);
  ~Text() override;

  std::string text() const;
  void set_text(std::string text);
  TextStyle style() const;
  void set_style(TextStyle style);
  double font_size() const;
  void set_font_size(double size);

  /// The widest line and the height of all lines, whatever the box.
  Size text_size() const;
  /// Where its lines stand within its box, in its own coordinates: a label narrower than its box, aligned to one side,
  /// is seen there and not in the box's middle. The box itself for an empty text.
  Bounds lines_bounds() const;
  /// Lowers the font size until the text is no larger than this, and raises it again for a later, shorter text. A side
  /// of 0 is free.
  void shrink_to_fit(Size limit);

  // For editing. Indices count characters; positions are measured from the top left corner of the text's box.

  /// The place before the character at `index`, or after the last: as high as its line, and of no width.
  Bounds caret(std::size_t index) const;
  /// The index whose caret is nearest.
  std::size_t index_at(Point position) const;
  /// The boxes that cover the characters from `first` up to, but not including, `last`.
  std::vector<Bounds> selection(std::size_t first, std::size_t last) const;

  std::optional<Bounds> clip() const override;
  Drawing drawing() const override;

 private:
  Size measure() const override;
  void resize(std::optional<double> width, std::optional<double> height) override;
  double overhang() const override;

  void drop_layout();
  const TextLayout& layout() const;

  std::string text_;
  TextStyle style_;
  Size limit_;
  bool right_to_left_ = false;
  mutable std::unique_ptr<TextLayout> layout_;  ///< Made when it is first needed.
};

}  // namespace brisolt
