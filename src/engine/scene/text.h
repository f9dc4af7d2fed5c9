#pragma once

#include <string>

#include "engine/scene/node.h"

namespace brisolt {

enum class Align { left, center, right };

struct TextStyle {
  std::string font;  ///< Its name in the font root, without the ending. Empty for the stage's default font.
  double size = 32;
  Color color = white;
  double width = 0;   ///< Above 0: the width of the box, at which lines wrap.
  double height = 0;  ///< Above 0: the height of the box, below which lines are cut off.
  Align align = Align::left;
};

/// Shaped text. Its natural size is its box, or the text's own extent where none is given; it is right at once after
/// every change.
class Text : public Node {
 public:
  Text();
  Text(Stage& stage, std::string text, TextStyle style);

  std::string text() const;
  void set_text(std::string text);
  TextStyle style() const;
  void set_style(TextStyle style);
  double font_size() const;
  void set_font_size(double size);

  /// The widest line and the height of all lines, whatever the box.
  Size text_size() const;
  /// Lowers the font size until the text is no larger than this, and raises it again for a later, shorter text. A side
  /// of 0 is free.
  void shrink_to_fit(Size limit);
};

}  // namespace brisolt
