/*
 * Draws shapes in white on a small canvas, keeps the alpha as a mask and blurs it, then reads it
 * back with smooth steps between cells. The pen and `at` rely on the same scale and margin, so
 * these must change together.
 */
#include "art/town/ground_mask.h"

#include "town/rules/town_space.h"

namespace brisolt::art::town {
namespace {

// The picture halves depth, so y gets twice as many cells as x, which makes the mask a view from
// above. A street 42 wide comes to 42 * 0.354, or about 15 cells.
constexpr Point cells_per_unit{0.25, 0.5};
constexpr double cells_per_scene_unit = cells_per_unit.x * std::numbers::sqrt2;
/// Beyond the picture, so that a blur does not thin out at its edges.
constexpr int margin = 40;

Path to_cells(const Path& path) { return path.stretched(cells_per_unit).moved({margin, margin}); }

}  // namespace

void GroundMask::Pen::fill(const Path& path) { canvas_.fill(to_cells(path), palette::white); }

void GroundMask::Pen::stroke(const Path& path, double width) {
  canvas_.stroke(to_cells(path), palette::white, width * cells_per_scene_unit);
}

GroundMask::GroundMask(double blur, const std::function<void(Pen&)>& draw)
    : mask_(static_cast<int>(town_design_size * cells_per_unit.x) + 2 * margin,
            static_cast<int>(town_design_size * cells_per_unit.y) + 2 * margin) {
  Canvas canvas(mask_.width, mask_.height);
  Pen pen(canvas);
  draw(pen);
  std::ranges::transform(canvas.pixels(), mask_.values.begin(),
                         [](std::uint32_t pixel) { return (pixel >> 24) / 255.0f; });
  mask_ = mask_.blurred(blur * cells_per_scene_unit);
}

double GroundMask::at(Point point) const {
  // The half puts values at the middles of cells; the upper bound of width - 2 keeps `column + 1`
  // inside. Points farther out read the rim.
  const double x = std::clamp(point.x * cells_per_unit.x + margin - 0.5, 0.0, mask_.width - 2.0);
  const double y = std::clamp(point.y * cells_per_unit.y + margin - 0.5, 0.0, mask_.height - 2.0);
  const int column = static_cast<int>(x), row = static_cast<int>(y);
  const auto along = [&](int line) { return mix(mask_.at(column, line), mask_.at(column + 1, line), x - column); };
  return mix(along(row), along(row + 1), y - row);
}

}  // namespace brisolt::art::town
