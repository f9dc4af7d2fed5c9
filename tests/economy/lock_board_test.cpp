/*
 * Checks the board of the lock game: generated boards can be solved from each entry to each exit,
 * the chance and the needle follow the damage, and tiles count the dead ends near them. Boards
 * come from seeded random numbers, so a failing one can be built again from its seed and mode.
 */
#include <gmock/gmock.h>

#include <queue>

#include "economy/rules/lock_board.h"
#include "engine/base/random.h"

namespace brisolt {
namespace {

/// Whether a way free of dead ends leads from the pin to the exit, moving up and sideways.
bool free_way(const LockBoard& board, std::pair<int, int> from, std::pair<int, int> to) {
  std::array<std::array<bool, 5>, 5> seen{};
  std::queue<std::pair<int, int>> open;
  open.push(from);
  while (!open.empty()) {
    const auto [row, column] = open.front();
    open.pop();
    // Cells are judged when taken from the queue, so neighbours may be pushed unchecked. The board
    // test must come first, since `seen` has no place for row 0 or 6; `seen` also keeps the search
    // from circling.
    if (!LockBoard::on_board(row, column) || board.dead_end(row, column) || seen[row - 1][column - 1]) continue;
    seen[row - 1][column - 1] = true;
    if (std::pair{row, column} == to) return true;
    // All four neighbours are tried, downwards too, so a way may lead back before it goes on.
    for (const auto& [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) open.push({row + dr, column + dc});
  }
  return false;
}

TEST(LockBoard, EveryEntryLeadsToEveryExitAndTheEasyLocksHaveFewerDeadEnds) {
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    for (const int mode : {1, 2, 3}) {
      Random random(seed);
      const LockBoard board = generate_board(mode, random);
      int unmarked = 0;
      for (int row = 1; row <= 5; ++row)
        for (int column = 1; column <= 5; ++column) unmarked += !board.path[row - 1][column - 1];
      // Cells off the marked path become dead ends, less 3 in mode 1 and 2 in mode 2. With 10
      // unmarked cells that leaves 7, 8 and 10 for the three modes.
      const int cleared = mode == 1 ? 3 : mode == 2 ? 2 : 0;
      ASSERT_EQ(board.dead_ends(), std::max(0, unmarked - cleared)) << seed << " " << mode;
      for (int entry = 2; entry <= 4; ++entry) {
        EXPECT_FALSE(board.dead_end(5, entry));
        for (int exit = 2; exit <= 4; ++exit) ASSERT_TRUE(free_way(board, {5, entry}, {1, exit})) << seed;
      }
    }
  }
}

TEST(LockBoard, DamageLowersTheChanceAndTurnsTheNeedleUpToThree) {
  EXPECT_EQ(lock_chance(1, 0), 100);
  EXPECT_EQ(lock_chance(3, 0), 100);
  EXPECT_EQ(lock_chance(1, 1), 80);
  EXPECT_EQ(lock_chance(2, 2), 55);
  EXPECT_EQ(lock_chance(3, 3), 30);
  EXPECT_EQ(lock_chance(2, 9), 35);
  EXPECT_EQ(needle_angle(0), 15);
  EXPECT_EQ(needle_angle(2), 105);
  EXPECT_EQ(needle_angle(7), 160);
  EXPECT_EQ(lock_mode(70), 1);
  EXPECT_EQ(lock_mode(71), 2);
  EXPECT_EQ(lock_mode(99), 3);
}

TEST(LockBoard, ATileTellsOfTheDeadEndsAtItsOtherCorners) {
  LockBoard board;
  // `block` counts from 0, while the functions count rows and columns from 1.
  board.block[3][0] = true;  // Row 4, column 1.
  board.block[2][0] = true;  // Row 3, column 1.
  board.block[2][1] = true;  // Row 3, column 2.
  EXPECT_EQ(hint_count(board, 4, 2, true), 3);
  // The flag picks the side: with true the dead ends at (4,1), (3,1) and (3,2) count, with false
  // just (3,2).
  EXPECT_EQ(hint_count(board, 4, 2, false), 1);
  EXPECT_EQ(hint_count(board, 4, 5, false), 0) << "off the board counts as free";
  EXPECT_TRUE(is_exit_pin(1, 3));
  EXPECT_FALSE(is_exit_pin(1, 5));
}

}  // namespace
}  // namespace brisolt
