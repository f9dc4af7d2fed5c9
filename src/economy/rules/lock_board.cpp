/*
 * Builds the pin board of a chest lock and answers the questions the game asks of it. A random
 * walk marks the free pins, every other pin becomes a dead end, and a few dead ends are then
 * cleared at random, so clearing can only open the board further and never closes the marked way.
 */
#include "economy/rules/lock_board.h"

#include <algorithm>

#include "data/db_items.h"
#include "engine/base/random.h"

namespace brisolt {
namespace {

bool exits_reached(const LockBoard& board) { return board.path[0][1] && board.path[0][2] && board.path[0][3]; }

// The walk goes left, right or up but never down, so in row 1 it wanders sideways until columns 2
// to 4 are all marked. Its start pin may stay unmarked, since the first step can already lead to
// row 4; generate_board therefore marks the entries itself.
void walk(LockBoard& board, Random& random) {
  int row = LockBoard::side;
  int column = random.between(2, 4);
  while (!exits_reached(board)) {
    switch (random.between(1, 3)) {
      case 1:
        if (column > 1) --column;
        break;
      case 2:
        if (column < LockBoard::side) ++column;
        break;
      default:
        if (row > 1) --row;
        break;
    }
    board.path[row - 1][column - 1] = true;
  }
}

void clear_dead_ends(LockBoard& board, int count, Random& random) {
  // Draws that hit a free pin don't count, so without this cap the loop would never end on a board
  // with fewer dead ends than asked for.
  count = std::min(count, board.dead_ends());
  while (count > 0) {
    const int row = random.between(1, LockBoard::side);
    const int column = random.between(1, LockBoard::side);
    if (!board.block[row - 1][column - 1]) continue;
    board.block[row - 1][column - 1] = false;
    --count;
  }
}

}  // namespace

int LockBoard::dead_ends() const {
  int count = 0;
  for (const auto& row : block) count += static_cast<int>(std::ranges::count(row, true));
  return count;
}

int lock_mode(ItemId chest) {
  switch (chest) {
    case item_ids::chest_1: return 1;
    case item_ids::chest_2: return 2;
    default: return 3;
  }
}

LockBoard generate_board(int mode, Random& random) {
  LockBoard board;
  for (int column = 2; column <= 4; ++column) board.path[LockBoard::side - 1][column - 1] = true;
  walk(board, random);
  for (int row = 0; row < LockBoard::side; ++row) {
    for (int column = 0; column < LockBoard::side; ++column) board.block[row][column] = !board.path[row][column];
  }
  clear_dead_ends(board, mode == 1 ? 3 : mode == 2 ? 2 : 0, random);
  return board;
}

int lock_chance(int mode, int damage) {
  constexpr int chances[3][4] = {{100, 80, 60, 40}, {100, 75, 55, 35}, {100, 70, 50, 30}};
  return chances[std::clamp(mode, 1, 3) - 1][std::clamp(damage, 0, 3)];
}

double needle_angle(int damage) {
  constexpr double angles[] = {15, 57, 105, 160};
  return angles[std::clamp(damage, 0, 3)];
}

// For pin (3, 2) and its left tile this adds up (3, 1), (2, 1) and (2, 2), which gives 0 to 3;
// corners off the board count as free.
int hint_count(const LockBoard& board, int row, int column, bool left) {
  const int side = left ? column - 1 : column + 1;
  return board.dead_end(row, side) + board.dead_end(row - 1, side) + board.dead_end(row - 1, column);
}

}  // namespace brisolt
