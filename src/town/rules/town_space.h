#pragma once

namespace brisolt {

/// Side of the town picture in design units. On the screen one design unit is `scale_main` content units.
inline constexpr double town_design_size = 2400;

/// A point or an offset in design units. Points count from the picture's top left corner.
struct TownPoint {
  double x = 0;
  double y = 0;

  friend constexpr bool operator==(TownPoint, TownPoint) = default;
  friend constexpr TownPoint operator+(TownPoint a, TownPoint b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr TownPoint operator-(TownPoint a, TownPoint b) { return {a.x - b.x, a.y - b.y}; }
};

/// A point of the isometric scene that the town pictures show: x runs down to the right, y down to the left, z up.
struct ScenePoint {
  double x = 0;
  double y = 0;
  double z = 0;
};

/// Where a point of the scene appears, measured from where the scene's origin does.
constexpr TownPoint project(ScenePoint point) {
  constexpr double rise = 1.2247;
  return {point.x - point.y, (point.x + point.y) / 2 - point.z * rise};
}

}  // namespace brisolt
