/*
 * Reads the world grid into five masks of climate and cover, blurs them and answers how much of
 * each lies about a place. The constructor does all the reading and smoothing, so at() only
 * interpolates. ground_color() turns such a mixture into a colour.
 */
#include "art/world/survey.h"

#include "world/rules/lib_world.h"

namespace brisolt::art::world {
namespace {

/// Samples half a cell apart, which is as far apart across as down.
constexpr double kStep = AREA.width / 2.0;
constexpr int kColumns = static_cast<int>(libWORLD::get_map_size().width / kStep);
constexpr int kRows = static_cast<int>(libWORLD::get_map_size().height / kStep);

double sample(const Mask& mask, Point place) {
  // Samples sit at the middle of their squares, hence the 0.5. The upper limit keeps `left + 1`
  // inside the mask: a place at 1 gives a left column of kColumns - 2.
  const double x = std::clamp(place.x * kColumns - 0.5, 0.0, kColumns - 1.001);
  const double y = std::clamp(place.y * kRows - 0.5, 0.0, kRows - 1.001);
  const int left = static_cast<int>(x), top = static_cast<int>(y);
  const auto along = [&](int row) { return mix(mask.at(left, row), mask.at(left + 1, row), x - left); };
  return mix(along(top), along(top + 1), y - top);
}

/// A blur thins a mask out towards its edges; this makes up for it.
Mask smoothed(const Mask& mask, double radius) {
  Mask result = mask.blurred(radius);
  // A mask of ones, blurred alike, shows how much weight was lost. Where half the blur falls
  // outside, a full area drops to 0.5 in both, and the division restores 1.
  const Mask weight = Mask(mask.width, mask.height).inverted().blurred(radius);
  for (std::size_t i = 0; i < result.values.size(); ++i) result.values[i] /= weight.values[i];
  return result;
}

}  // namespace

// snow_ has to stay declared first, since the other masks are copied from it to get their size.
Survey::Survey(double climate_radius, double cover_radius)
    : snow_(kColumns, kRows), desert_(snow_), wood_(snow_), rock_(snow_), water_(snow_) {
  const WorldGrid grid;
  for (int y = 0; y < kRows; ++y) {
    for (int x = 0; x < kColumns; ++x) {
      const Segment cell = libWORLD::get_params_pos_seg((x + 0.5) * kStep, (y + 0.5) * kStep);
      const Tile& tile = libWORLD::get_area_params(grid, cell.column, cell.row).tile;
      snow_.at(x, y) = tile.climate == Climate::snow;
      desert_.at(x, y) = tile.climate == Climate::desert;
      wood_.at(x, y) = tile.cover == Cover::wood;
      rock_.at(x, y) = tile.cover == Cover::rock;
      water_.at(x, y) = tile.cover == Cover::water;
    }
  }
  // Samples lie half a cell apart, so a radius in cells is doubled to count samples.
  for (Mask* mask : {&snow_, &desert_}) *mask = smoothed(*mask, 2 * climate_radius);
  for (Mask* mask : {&wood_, &rock_, &water_}) *mask = smoothed(*mask, 2 * cover_radius);
}

Land Survey::at(Point place) const {
  return {sample(snow_, place), sample(desert_, place), sample(wood_, place), sample(rock_, place),
          sample(water_, place)};
}

Color ground_color(const Land& land, double lushness) {
  Color grass = mix(Color{0x9cb84e}, 0x6ca644, lushness);
  grass = mix(mix(grass, 0x54903e, 0.8 * land.wood), 0x8a9c5c, 0.7 * land.rock);
  // Grass turns dry before the sand shows. At a desert share of 0.4 it is fully yellowed, and the
  // sand below covers half of it.
  grass = mix(mix(grass, 0xc0bc5c, smoothstep(0, 0.35, land.desert)), 0x9cb890, smoothstep(0, 0.35, land.snow));
  const Color sand = mix(Color{0xeed294}, 0xe0b874, lushness);
  const Color snow = mix(Color{0xeef4fa}, 0xd8e6f4, lushness);
  // Snow is mixed in last, so it lies over sand as well as grass.
  return mix(mix(grass, sand, smoothstep(0.2, 0.6, land.desert)), snow, smoothstep(0.2, 0.6, land.snow));
}

}  // namespace brisolt::art::world
