/*
 * Parses SVG path data front to back in one pass, drawing onto a Path as it goes. The loop in
 * read() picks a command, perform() pulls that command's numbers from the remaining text, and the
 * pen, the start of the outline and the last control point carry over to the next command. Bad
 * data throws std::runtime_error.
 */
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string>

#include "art/kit/path.h"

namespace brisolt::art {
namespace {

/// Reads SVG path data into a Path.
class SvgReader {
 public:
  explicit SvgReader(std::string_view data) : rest_(data) {}

  Path read() {
    char command = 0;
    while (skip_separators()) {
      if (std::isalpha(static_cast<unsigned char>(rest_.front()))) {
        command = take();
      } else if (command == 'M' || command == 'm') {
        // More numbers after a move are lines: "M0 0 10 0" draws a line to (10, 0).
        command = command == 'M' ? 'L' : 'l';
      } else if (command == 'Z' || command == 'z') {
        // Z takes no numbers, so repeating it would consume nothing and loop forever.
        fail();
      }
      relative_ = std::islower(command) != 0;
      perform(static_cast<char>(std::toupper(command)));
    }
    return path_;
  }

 private:
  void perform(char command) {
    // With the pen at (10, 0) and the last control point at (8, 3), the mirrored one is (12, -3);
    // after a different kind of command it is the pen itself.
    const auto reflected = [&](char kind) { return last_curve_ == kind ? pen_ * 2 - control_ : pen_; };
    switch (command) {
      case 'M': path_.move(start_ = pen_ = point()); break;
      case 'L': path_.line(pen_ = point()); break;
      case 'H': path_.line(pen_ = {number() + origin().x, pen_.y}); break;
      case 'V': path_.line(pen_ = {pen_.x, number() + origin().y}); break;
      // The curve cases return early so that the reset below does not wipe the kind they record.
      case 'C': return cubic(point());
      case 'S': return cubic(reflected('C'));
      case 'Q': return quadratic(point());
      case 'T': return quadratic(reflected('Q'));
      case 'A': arc(); break;
      case 'Z': path_.close().move(pen_ = start_); break;
      default: fail();
    }
    last_curve_ = 0;
  }

  // Relative points count from the old pen, so pen_ moves after the last one is read.
  void cubic(Point first) {
    control_ = point();
    path_.curve(first, control_, pen_ = point());
    last_curve_ = 'C';
  }

  void quadratic(Point control) {
    control_ = control;
    path_.quad(control, pen_ = point());
    last_curve_ = 'Q';
  }

  /// Solved on the unit circle, to which the ellipse is mapped, and then mapped back.
  void arc() {
    Point radii{number(), number()};
    const double tilt = number() * pi / 180;
    const bool large = flag();
    const bool clockwise = flag();
    const Point from = pen_;
    pen_ = point();
    const Point level = segment({}, (from - pen_) / 2).rotated(-tilt).steps().back().to;
    if (radii.x == 0 || radii.y == 0 || level.length() == 0) {
      path_.line(pen_);
      return;
    }
    // Radii too small to span the chord grow until they do: 10 becomes 20 for a chord of 40.
    radii = radii * std::max(1.0, std::hypot(level.x / radii.x, level.y / radii.y));
    const Point half{level.x / radii.x, level.y / radii.y};
    // With a half chord of 0.6, reach is 4/3 and the centre lies 0.6 * 4/3 = 0.8 away; max()
    // absorbs rounding below zero.
    const double reach = std::sqrt(std::max(0.0, 1 / (half.x * half.x + half.y * half.y) - 1));
    const Point center = Point{half.y, -half.x} * (large == clockwise ? -reach : reach);
    const double begin = std::atan2(half.y - center.y, half.x - center.x);
    double end = std::atan2(-half.y - center.y, -half.x - center.x);
    if (clockwise != (end > begin)) end += clockwise ? tau : -tau;
    const Path curves = Path().arc(center, {1, 1}, begin, end).stretched(radii).rotated(tilt).moved((from + pen_) / 2);
    for (const Path::Step& step : curves.steps()) {
      if (step.verb == Path::Verb::curve) path_.curve(step.control1, step.control2, step.to);
    }
  }

  Point origin() const { return relative_ ? pen_ : Point{}; }
  Point point() { return Point{number(), number()} + origin(); }

  double number() {
    skip_separators();
    double value = 0;
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    if (error != std::errc{}) fail();
    rest_.remove_prefix(end - rest_.data());
    return value;
  }

  // Reads one character, because flags may be packed as in "11", which number() would take as
  // eleven.
  bool flag() {
    if (!skip_separators()) fail();
    return take() == '1';
  }

  char take() {
    const char next = rest_.front();
    rest_.remove_prefix(1);
    return next;
  }

  /// False at the end of the data.
  bool skip_separators() {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(" ,\n"), rest_.size()));
    return !rest_.empty();
  }

  [[noreturn]] void fail() const { throw std::runtime_error("bad path data before \"" + std::string(rest_) + '"'); }

  std::string_view rest_;
  Path path_;
  Point pen_, start_, control_;
  bool relative_ = false;
  char last_curve_ = 0;
};

}  // namespace

Path svg(std::string_view data) { return SvgReader(data).read(); }

}  // namespace brisolt::art
