#pragma once

#include "core/state/table.h"

namespace brisolt {

/// The two counts of the transfer dialog: a unit's number on the side where the drag began (left) and on the other
/// side (right). Steps shift units between them; their sum stays what it was.
class TransferCounts {
 public:
  TransferCounts(Amount left, Amount right) : left0_(left), right0_(right), left_(left), right_(right) {}

  /// Moves `step` units to the left, or to the right when negative; a step beyond what one side holds moves it all.
  void refresh(Amount step);

  Amount left() const { return left_; }
  Amount right() const { return right_; }
  Amount left0() const { return left0_; }
  Amount right0() const { return right0_; }
  bool moved() const { return left_ != left0_; }

 private:
  Amount left0_;
  Amount right0_;
  Amount left_;
  Amount right_;
};

/// What the dialog sends for a drag that began on the parade or in the army.
struct Move {
  bool to_army = true;
  Amount quantity = 0;
};
Move move_of(const TransferCounts& counts, bool from_parade);

/// How many units the army would hold after the move: `army_load` is what it holds now.
Amount army_after(const TransferCounts& counts, bool from_parade, Amount army_load);

/// The move first proposed: the army's free room from the parade, or all of the unit out of the army.
Amount proposed_move(const TransferCounts& counts, bool from_parade, Amount capacity, Amount army_load);

}  // namespace brisolt
