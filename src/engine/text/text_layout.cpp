#include "engine/text/text_layout.h"

#include "engine/base/utf8.h"
#include "engine/scene/boxes.h"
#include "engine/scene/numbers.h"

namespace brisolt {

namespace {

/// So that a text fits into a box of its own measured width.
constexpr double tolerance = 1e-6;

bool is_space(char32_t character) { return character == ' ' || character == '\t' || character == '\r'; }

/// A '-' that begins a figure, as in "-100", is a minus sign and holds to it; any other joins two parts of a word.
bool is_minus_sign(std::u32string_view characters, std::size_t at) {
  return characters[at] == '-' && at + 1 < characters.size() && utf8::is_digit(characters[at + 1]) &&
         (at == 0 || is_space(characters[at - 1]) || characters[at - 1] == '(');
}

/// Where the line that starts at `first` ends: at the last space or after the last hyphen or slash that fits, or else
/// inside the word. It holds at least one character. A figure keeps to the word after it, as "5 min." or "+100 gold"
/// do, and a fraction holds together, as "150/600" does; so a path breaks between its folders.
std::size_t end_of_line(std::u32string_view characters, std::span<const CharacterCell> cells, std::size_t first,
                        double room) {
  std::size_t last_break = first;
  for (std::size_t at = first; at < characters.size(); ++at) {
    const char32_t before = at > first ? characters[at - 1] : U' ';
    const bool after_a_hyphen = before == '-' && !is_minus_sign(characters, at - 1);
    const bool after_a_slash = before == '/' && !utf8::is_digit(characters[at]);
    if (!is_space(before) &&
        ((is_space(characters[at]) && !utf8::is_digit(before)) || after_a_hyphen || after_a_slash)) {
      last_break = at;
    }
    room -= cells[at].width;
    if (room < 0 && at > first) return last_break > first ? last_break : at;
  }
  return characters.size();
}

/// In ems from the row's left end. Past its last character lies the end of the row.
double caret_offset(const ShapedLine& line, std::size_t index) {
  if (line.cells.empty()) return 0;
  return index == 0 ? line.cells.front().leading_edge()
                    : line.cells[std::min(index, line.cells.size()) - 1].trailing_edge();
}

/// The share of the limit that the extent takes up, on its tighter side.
double fullness(Size extent, Size limit) {
  return std::max(limit.width > 0 ? extent.width / limit.width : 0,
                  limit.height > 0 ? extent.height / limit.height : 0);
}

}  // namespace

TextLayout::TextLayout(std::u32string_view characters, const Options& options) : font_size_(options.font_size) {
  constexpr double usual_ascent = 1, usual_line_height = 1.25;
  ascent_ = font_size_ * (options.fonts.empty() ? usual_ascent : options.fonts.front()->ascent());
  row_height_ = font_size_ * (options.fonts.empty() ? usual_line_height : options.fonts.front()->line_height());
  for (std::size_t first = 0; first <= characters.size();) {
    const std::size_t last = std::min(characters.find('\n', first), characters.size());
    add_paragraph(characters.substr(first, last - first), first, options);
    first = last + 1;
  }
  place_rows(options);
}

TextLayout TextLayout::fitted(std::string_view text, Options options, Size limit) {
  constexpr double smallest_font_size = 1, wrapping_step = 0.95;
  const std::u32string characters = utf8::decode(text);
  while (true) {
    TextLayout layout(characters, options);
    const double excess = fullness(layout.extent_, limit);
    if (excess <= 1 + tolerance || options.font_size <= smallest_font_size) return layout;
    // Smaller letters wrap into fewer lines, so wrapped text is not in proportion to its font size.
    const double factor = options.wrap_width > 0 ? wrapping_step : 1 / excess;
    options.font_size = std::max(options.font_size * factor, smallest_font_size);
  }
}

void TextLayout::add_paragraph(std::u32string_view characters, std::size_t first, const Options& options) {
  const bool right_to_left = runs_from_the_right(characters, options.right_to_left);
  ShapedLine whole = shape_line(characters, options.fonts, right_to_left);
  if (options.wrap_width <= 0 || whole.width * font_size_ <= options.wrap_width + tolerance) {
    rows_.push_back({std::move(whole), first});
    return;
  }
  for (std::size_t start = 0; start < characters.size();) {
    const std::size_t end = end_of_line(characters, whole.cells, start, options.wrap_width / font_size_ + tolerance);
    rows_.push_back({shape_line(characters.substr(start, end - start), options.fonts, right_to_left), first + start});
    for (start = end; start < characters.size() && is_space(characters[start]);) ++start;
  }
}

void TextLayout::place_rows(const Options& options) {
  for (const Row& row : rows_) extent_.width = std::max(extent_.width, row.line.width * font_size_);
  const double box_width = options.wrap_width > 0 ? options.wrap_width : extent_.width;
  const double share_on_left = options.align == Align::left ? 0 : options.align == Align::center ? 0.5 : 1;
  for (Row& row : rows_) {
    row.origin = {(box_width - row.line.width * font_size_) * share_on_left, extent_.height + ascent_};
    extent_.height += row_height_;
  }
}

Bounds TextLayout::stretch_of(const Row& row, double left, double right) const {
  const double top = row.origin.y - ascent_;
  return {row.origin.x + left * font_size_, top, row.origin.x + right * font_size_, top + row_height_};
}

Bounds TextLayout::caret(std::size_t index) const {
  if (rows_.empty()) return {};
  const Row& row = *std::prev(std::ranges::upper_bound(rows_, index, {}, &Row::first));
  const double offset = caret_offset(row.line, index - row.first);
  return stretch_of(row, offset, offset);
}

std::size_t TextLayout::index_at(Point position) const {
  if (rows_.empty() || row_height_ <= 0) return 0;
  const Row& row = rows_[std::clamp(floor_to_int(position.y / row_height_), 0, static_cast<int>(rows_.size()) - 1)];
  const double offset = (position.x - row.origin.x) / font_size_;
  const auto miss = [&](std::size_t index) { return std::abs(caret_offset(row.line, index) - offset); };
  std::size_t nearest = 0;
  for (std::size_t index = 1; index <= row.line.cells.size(); ++index) {
    if (miss(index) < miss(nearest)) nearest = index;
  }
  return row.first + nearest;
}

std::vector<Bounds> TextLayout::selection(std::size_t first, std::size_t last) const {
  std::vector<Bounds> boxes;
  for (const Row& row : rows_) {
    const std::size_t end = std::min(last, row.first + row.line.cells.size());
    for (std::size_t index = std::max(first, row.first); index < end; ++index) {
      const CharacterCell& cell = row.line.cells[index - row.first];
      const Bounds box = stretch_of(row, cell.left, cell.left + cell.width);
      const bool adjoins =
          !boxes.empty() && boxes.back().top == box.top && grown(box, tolerance).overlaps(boxes.back());
      if (adjoins) {
        boxes.back() = boxes.back().united(box);
      } else {
        boxes.push_back(box);
      }
    }
  }
  return boxes;
}

}  // namespace brisolt
