/*
 * Compares the names of the painted pictures with those that the map's tiles and the battle
 * animations ask for.
 */
#include <gtest/gtest.h>

#include <set>

#include "art/runner/family.h"
#include "data/animations/animations.h"
#include "world/rules/map_pictures.h"

namespace brisolt::art {
namespace {

TEST(WorldPictures, EveryTileInEitherSeasonAndEveryBattleSheetIsPainted) {
  std::set<std::string> painted;
  for (const Job& job : collect_jobs(all_families())) painted.insert(job.asset.name);
  const auto expect_painted = [&](const std::string& name) { EXPECT_TRUE(painted.contains("images/" + name)) << name; };

  for (const Tile& tile : AREA.tiles()) {
    expect_painted(tile_picture(tile));
    // The winter picture depends on a draw as well, so each tile is asked for with a low and a
    // high one.
    for (const double draw : {0.0, 0.99}) expect_painted(winter_tile_picture(tile, 3, 5, draw));
  }
  for (const auto& [key, animation] : animations()) {
    if (key.starts_with("battle.")) expect_painted(animation.img);
  }
}

}  // namespace
}  // namespace brisolt::art
