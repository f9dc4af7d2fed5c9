#pragma once

#include <array>

#include "core/state/table.h"

namespace brisolt {

class Random;

/// The lock of a chest: 5 by 5 pins, row 1 at the top and column 1 at the left. The pick enters below columns 2 to 4
/// of row 5 and leaves above columns 2 to 4 of row 1.
struct LockBoard {
  static constexpr int side = 5;
  std::array<std::array<bool, side>, side> block{};  ///< Dead ends, by row and column from 0.
  std::array<std::array<bool, side>, side> path{};   ///< The way that is sure to be free.

  static constexpr bool on_board(int row, int column) {
    return row >= 1 && row <= side && column >= 1 && column <= side;
  }
  /// False off the board.
  bool dead_end(int row, int column) const { return on_board(row, column) && block[row - 1][column - 1]; }
  int dead_ends() const;
};

/// 1, the easy lock, for chest 70; 2 for chest 71; 3, the hard one, for any other.
int lock_mode(ItemId chest);

/// A random walk up from row 5 marks a way to every exit; every pin off it is a dead end, and the easy and the medium
/// lock clear 3 and 2 of these, or as many as there are.
LockBoard generate_board(int mode, Random& random);

/// The chance, in percent, that the lock gives after that many dead ends were hit.
int lock_chance(int mode, int damage);

/// The angle of the damage dial's needle, in degrees.
double needle_angle(int damage);

/// How many dead ends a revealed cover tile tells of: of the three other corners of the tile above the pin, to its
/// left or to its right.
int hint_count(const LockBoard& board, int row, int column, bool left);

/// Whether a pin is one of the three exits at the top.
constexpr bool is_exit_pin(int row, int column) { return row == 1 && column >= 2 && column <= 4; }

}  // namespace brisolt
