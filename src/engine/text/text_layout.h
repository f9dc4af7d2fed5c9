#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "engine/text/align.h"
#include "engine/text/shaping.h"

namespace brisolt {

/// A text broken into lines and shaped. Positions are in content units from the top left corner of its box.
class TextLayout {
 public:
  struct Options {
    FontChain fonts;
    double font_size = 0;
    double wrap_width = 0;  ///< 0 for none.
    Align align = Align::left;
    bool right_to_left = false;
  };

  struct Row {
    ShapedLine line;
    std::size_t first = 0;  ///< The index of its first character.
    Point origin;           ///< The left end of its baseline.
  };

  TextLayout() = default;
  TextLayout(std::u32string_view characters, const Options& options);
  /// At the largest font size, up to the given one, at which the text stays within the limit. A side of 0 is free.
  static TextLayout fitted(std::string_view text, Options options, Size limit);

  double font_size() const { return font_size_; }
  /// The widest line and the height of all lines.
  Size extent() const { return extent_; }
  std::span<const Row> rows() const { return rows_; }

  Bounds caret(std::size_t index) const;
  std::size_t index_at(Point position) const;
  std::vector<Bounds> selection(std::size_t first, std::size_t last) const;

 private:
  void add_paragraph(std::u32string_view characters, std::size_t first, const Options& options);
  void place_rows(const Options& options);
  /// From `left` to `right` of the row, both in ems.
  Bounds stretch_of(const Row& row, double left, double right) const;

  std::vector<Row> rows_;
  double font_size_ = 0;
  double ascent_ = 0;
  double row_height_ = 0;
  Size extent_;
};

}  // namespace brisolt
