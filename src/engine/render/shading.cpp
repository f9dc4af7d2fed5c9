/*
 * Turns a filter into the numbers that a draw call carries, or applies it to one colour. Both ways
 * go through `color_matrix`, so a plain colour and a picture under the same filter get the same
 * matrix. Zoom blur and wobble have no matrix; `shading_for` packs them with the place of the
 * picture in its texture, and `filtered` passes the colour through.
 */
#include "engine/render/shading.h"

#include <numbers>

#include "engine/scene/numbers.h"

namespace brisolt {

namespace {

/// The shares of the old red, green and blue in one new channel, and what is added.
using Row = std::array<double, 4>;
using ColorMatrix = std::array<Row, 3>;

// The weights add up to 1, so greys and white keep their level.
constexpr Row luminance{0.299, 0.587, 0.114, 0};
constexpr ColorMatrix unchanged{Row{1, 0, 0, 0}, Row{0, 1, 0, 0}, Row{0, 0, 1, 0}};
constexpr ColorMatrix greyed{luminance, luminance, luminance};
constexpr ColorMatrix sepia{Row{0.393, 0.769, 0.189, 0}, Row{0.349, 0.686, 0.168, 0}, Row{0.272, 0.534, 0.131, 0}};
constexpr Millis wobble_period = 2400;

// A share of 0 gives `from` and 1 gives `to`. Saturation 0.5 makes the red row 0.6495, 0.2935,
// 0.057.
ColorMatrix mixed(ColorMatrix from, const ColorMatrix& to, double share) {
  for (std::size_t row = 0; row < from.size(); ++row) {
    for (std::size_t i = 0; i < from[row].size(); ++i) from[row][i] += (to[row][i] - from[row][i]) * tamed(share);
  }
  return from;
}

/// A turn about the line of greys.
ColorMatrix hue_turn(double degrees) {
  // The three shares in each row add up to 1, so greys stay put. At 120 degrees `shared` and
  // `swing` are both 0.5, so `own` is 0, `gain` 1 and `loss` 0: red turns to green, green to blue
  // and blue to red.
  const double angle = tamed(degrees) * std::numbers::pi / 180;
  const double shared = (1 - std::cos(angle)) / 3, swing = std::sin(angle) / std::numbers::sqrt3;
  const double own = shared + std::cos(angle), gain = shared + swing, loss = shared - swing;
  return {Row{own, loss, gain, 0}, Row{gain, own, loss, 0}, Row{loss, gain, own, 0}};
}

std::optional<ColorMatrix> color_matrix(const Filter& filter) {
  if (const auto* it = std::get_if<filter::Saturation>(&filter)) return mixed(greyed, unchanged, it->intensity);
  if (const auto* it = std::get_if<filter::Sepia>(&filter)) return mixed(unchanged, sepia, it->intensity);
  if (const auto* it = std::get_if<filter::Hue>(&filter)) return hue_turn(it->degrees);
  if (const auto* it = std::get_if<filter::Brightness>(&filter)) {
    ColorMatrix matrix = unchanged;
    for (Row& row : matrix) row.back() = tamed(it->intensity);
    return matrix;
  }
  if (const auto* it = std::get_if<filter::Monotone>(&filter)) {
    // White has a grey level of 1 and so becomes the filter's colour itself.
    const auto lit = [](double level) { return Row{luminance[0] * level, luminance[1] * level, luminance[2] * level}; };
    const Color color = tamed(it->color);
    return ColorMatrix{lit(color.r), lit(color.g), lit(color.b)};
  }
  return {};
}

Shading packed(Shading::Kind kind, std::span<const Row> rows) {
  Shading shading{kind};
  auto value = shading.values.begin();
  for (const Row& row : rows) {
    for (const double each : row) *value++ = static_cast<float>(tamed(each));
  }
  return shading;
}

}  // namespace

Shading shading_for(const Filter& filter, const Bounds& area, const PixelBox& part, Millis now) {
  if (const auto matrix = color_matrix(filter)) {
    // Full colour, no turn and no sepia are as the picture stands, and need not break a batch.
    const Shading shading = packed(Shading::Kind::color_matrix, *matrix);
    // Both sides are compared as packed floats, so rounding left over from mixing in doubles does
    // not hide a match.
    return shading == packed(Shading::Kind::color_matrix, unchanged) ? Shading{} : shading;
  }
  const Row frame{area.left, area.top, area.width(), area.height()};
  if (const auto* blur = std::get_if<filter::ZoomBlur>(&filter)) {
    return packed(Shading::Kind::zoom_blur, std::array{frame, Row{blur->center.x, blur->center.y, blur->intensity}});
  }
  if (const auto* wobble = std::get_if<filter::Wobble>(&filter)) {
    // Taking the remainder before the change to double keeps the phase exact however long the
    // clock has run. At 600 ms it is a quarter turn.
    const double phase = 2 * std::numbers::pi * static_cast<double>(now % wobble_period) / wobble_period;
    return packed(Shading::Kind::wobble,
                  std::array{frame, Row{wobble->amplitude / part.width, wobble->amplitude / part.height, phase}});
  }
  return {};
}

Color filtered(Color color, const Filter& filter) {
  const auto matrix = color_matrix(filter);
  if (!matrix) return color;
  const auto channel = [&](const Row& row) { return row[0] * color.r + row[1] * color.g + row[2] * color.b + row[3]; };
  return tamed(Color{channel((*matrix)[0]), channel((*matrix)[1]), channel((*matrix)[2]), color.a});
}

}  // namespace brisolt
