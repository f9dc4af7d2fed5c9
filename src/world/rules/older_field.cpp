#include "world/rules/older_field.h"

#include <algorithm>
#include <cmath>

#include "world/rules/area.h"
#include "world/rules/lib_world.h"
#include "world/rules/world_grid.h"

namespace brisolt {
namespace {

/// The field reaches this many screens across and down.
constexpr int field_screens = 7;
constexpr double half_tile_width = AREA.width / 2.0;
constexpr double half_tile_height = AREA.height / 2.0;

int odd(int count) { return count % 2 == 0 ? count + 1 : count; }

}  // namespace

OlderField older_field(CellPos pos, Size screen) {
  OlderField field;
  field.x_count = odd(static_cast<int>(std::floor(screen.width / AREA.width) + 1) * field_screens);
  field.y_count = odd(static_cast<int>(std::floor(screen.height / half_tile_height) + 1) * field_screens);
  field.x_max = WorldGrid::width - field.x_count + 1;
  field.y_max = WorldGrid::height - field.y_count + 1;
  // Both counts are odd, so the cell stands in the middle of the field.
  field.x_0 = std::clamp(pos.x - (field.x_count / 2 + 1), 1, field.x_max);
  field.y_0 = std::clamp(pos.y - (field.y_count / 2 + 1), 1, field.y_max);
  return field;
}

Point older_clamped(Point layer, Size screen) {
  const Size world = libWORLD::get_map_size();
  // The ragged edges of the world stay out of sight, and the bars do not hide its last row.
  const double right_most = -215;
  const double left_most = -(world.width - screen.width - 213);
  const double bottom_most = -150;
  const double top_most = -(world.height - 0.9 * screen.height - 123);
  if (layer.x > right_most) {
    layer.x = right_most;
  } else if (layer.x < left_most) {
    layer.x = left_most;
  }
  if (layer.y > bottom_most) {
    layer.y = bottom_most;
  } else if (layer.y < top_most) {
    layer.y = top_most;
  }
  return layer;
}

CellPos older_position(Point layer, Size screen) {
  // The cell under the screen's centre, which is the one that centring the view on a cell puts there.
  const Segment cell = libWORLD::get_params_pos_seg(-layer.x + screen.width / 2, -layer.y + screen.height / 2);
  return {.x = cell.column, .y = cell.row};
}

Bounds older_zone(Point centre, Size screen) {
  const double reach_x = 0.5 * screen.width + AREA.width;
  const double reach_y = 0.5 * screen.height + AREA.height;
  return {centre.x - reach_x, centre.y - reach_y, centre.x + reach_x, centre.y + reach_y};
}

bool older_tile_kept(const Bounds& on_screen, Size screen) {
  const double reach_x = (field_screens / 2.0) * screen.width - half_tile_width + 1.4 * screen.width;
  const double reach_y = (field_screens / 2.0) * screen.height - half_tile_height + 1.4 * screen.height;
  return on_screen.left >= -reach_x && on_screen.right <= reach_x && on_screen.top >= -reach_y &&
         on_screen.bottom <= reach_y;
}

bool older_drags(double y, bool is_chat, Size screen) { return y < (is_chat ? 0.3 : 0.85) * screen.height; }

int older_wind_turn(int current, int drawn) {
  const int from = drawn == 0 ? current : drawn;
  if (drawn != 0 && drawn != current) return drawn;
  return from % 4 + 1;
}

}  // namespace brisolt
