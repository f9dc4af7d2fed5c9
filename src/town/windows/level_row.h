#pragma once

#include "town/rules/level_table.h"
#include "ui/kit/pane.h"

namespace brisolt {

struct LevelRowLook {
  double height = 0;
  Color color;  ///< Of the level and the values.
  Color caption_color;
};

/// Writes the number of a level, and under it what the level gives.
void draw_level(const Game& game, const Pane& row, int level, const LevelLines& lines, const LevelRowLook& look);

}  // namespace brisolt
