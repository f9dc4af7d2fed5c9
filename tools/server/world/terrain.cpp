/*
 * Converts between map points and grid cells and judges the ground, on top of libWORLD's geometry.
 */
#include "server/world/terrain.h"

#include "world/rules/lib_world.h"

namespace brisolt::server {

CellPos cell_of(Point point) {
  const Size size = libWORLD::get_map_size();
  const Segment segment =
      libWORLD::get_params_pos_seg(std::clamp(point.x, 0.0, size.width), std::clamp(point.y, 0.0, size.height));
  return {segment.column, segment.row};
}

Point centre_of(CellPos cell) { return libWORLD::get_global_pos_seg(cell.x, cell.y); }

bool is_in_the_world(Point point) {
  const Size size = libWORLD::get_map_size();
  return Bounds{0, 0, size.width, size.height}.contains(point);
}

bool is_open_ground(CellPos cell) {
  static const WorldGrid MAP;
  // contains comes first, so a cell off the grid returns false before the grid is read.
  return WorldGrid::contains(cell.x, cell.y) && MAP.cell(cell.x, cell.y) < WorldGrid::kCovered &&
         libWORLD::get_avail_mask(MAP, cell.x, cell.y).is_free;
}

}  // namespace brisolt::server
