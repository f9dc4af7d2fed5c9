/*
 * Lays the world's ground as one picture stretched over the whole map and puts cell tiles on top
 * of it for a window of cells. Filling adds what the window lacks and dropping takes away what has
 * left it, and both work on one map of rows. That map is sorted by row, and each row's tiles by
 * column, because a key's place in its map is also its node's place in the drawing order.
 */
#include "world/view/terrain.h"

#include "core/game.h"
#include "core/state/settings.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "world/db_map.h"
#include "world/rules/map_pictures.h"

namespace brisolt {

Terrain::Terrain(Game& owner, const Handle<Group>& parent) : Component(owner) {
  const Size world = libWORLD::get_map_size();
  parent->add_image("area/global.jpg", {.width = world.width, .height = world.height, .anchor = anchor::top_left});
  gr_ = parent->add_group({.name = "tiles"});
}

int Terrain::fill(const CellWindow& window, int most) {
  int made = 0;
  for (int row = window.first_row; row <= window.last_row; ++row) {
    for (int column = window.first_column; column <= window.last_column; ++column) {
      if (row_at(row).tiles.contains(column)) continue;
      add_tile(column, row);
      // The cap spreads a large window over several calls, since tiles already there are skipped:
      // with 12 lacking and `most` at 5, three calls give 5, 5 and 2.
      if (++made == most) return made;
    }
  }
  return made;
}

void Terrain::drop_outside(const CellWindow& window) {
  for (auto& [number, row] : SEG) {
    if (!window.has_row(number)) row.gr->remove();
    for (const auto& [column, tile] : row.tiles) {
      if (!window.has_column(column)) tile->remove();
    }
    // This relies on the handle of a removed node testing false. Erasing after the loop keeps its
    // iterators valid.
    std::erase_if(row.tiles, [](const auto& entry) { return !entry.second; });
  }
  std::erase_if(SEG, [](const auto& entry) { return !entry.second.gr; });
}

Terrain::Row& Terrain::row_at(int row) {
  const auto [entry, is_new] = SEG.try_emplace(row);
  if (is_new) {
    entry->second.gr = gr_->add_group();
    // The new group moves to its rank among the rows: with rows 3 and 5 present, row 4 gets index
    // 1.
    gr_->insert(entry->second.gr, static_cast<int>(std::distance(SEG.begin(), entry)));
  }
  return entry->second;
}

void Terrain::add_tile(int column, int row) {
  auto& [gr, tiles] = row_at(row);
  const auto [x, y] = libWORLD::get_global_pos_seg(column, row);
  const auto tile = gr->add_image(picture_at(column, row), {.x = x, .y = y, .scale = 1 / kMapPictureDensity});
  tile->set_filter(filter::Brightness{0.1});
  // Neighbours overlap, and must do so the same way from whichever side the view came.
  const auto entry = tiles.emplace(column, tile).first;
  gr->insert(tile, static_cast<int>(std::distance(tiles.begin(), entry)));
}

std::string Terrain::picture_at(int column, int row) const {
  const Tile& tile = libWORLD::get_area_params(game.MAP.grid(), column, row).tile;
  // In winter a random number goes into the choice, so a cell that is dropped and made again may
  // look different.
  return game.settings.winter ? winter_tile_picture(tile, column, row, game.engine.random.real()) : tile_picture(tile);
}

}  // namespace brisolt
