/*
 * Does the arithmetic of moving units between the parade and an army. TransferCounts keeps the
 * opening counts beside the current ones, and the other functions work from their difference, with
 * the army on the right when the drag began on the parade and on the left otherwise.
 */
#include "military/rules/transfer_amount.h"

#include <algorithm>

namespace brisolt {

void TransferCounts::refresh(Amount step) {
  const Amount total = left0_ + right0_;
  if (step > 0 && right_ - step < 0) {
    right_ = 0;
    left_ = total;
  } else if (step < 0 && left_ + step < 0) {
    left_ = 0;
    right_ = total;
  } else {
    left_ += step;
    right_ -= step;
  }
}

// From a parade of 10 to an army of 4, refresh(-3) leaves 7 and 7; the right change is 4 - 7 = -3,
// which gives 3 to the army. With nothing moved the result is a quantity of 0 out of the army.
Move move_of(const TransferCounts& counts, bool from_parade) {
  const Amount left_change = counts.left0() - counts.left();
  const Amount right_change = counts.right0() - counts.right();
  if (from_parade) return right_change < 0 ? Move{true, -right_change} : Move{false, -left_change};
  return left_change < 0 ? Move{true, -left_change} : Move{false, -right_change};
}

Amount army_after(const TransferCounts& counts, bool from_parade, Amount army_load) {
  const Amount start = from_parade ? counts.right0() : counts.left0();
  const Amount now = from_parade ? counts.right() : counts.left();
  return army_load - start + now;
}

Amount proposed_move(const TransferCounts& counts, bool from_parade, Amount capacity, Amount army_load) {
  // An army that is over its capacity already is offered nothing, rather than a move out of it.
  return from_parade ? std::clamp<Amount>(capacity - army_load, 0, counts.left0()) : counts.left0();
}

}  // namespace brisolt
