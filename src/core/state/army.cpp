/*
 * Turns a position or an id into a pointer into `list`.
 */
#include "core/state/army.h"

#include <algorithm>

namespace brisolt {

const Army* Armies::at_position(int position) const {
  // Positions count from 1: 3 reads `list[2]`, and 0 gives null.
  return position >= 1 && position <= std::ssize(list) ? &list[position - 1] : nullptr;
}

const Army* Armies::find(Id id) const {
  const auto found = std::ranges::find(list, id, &Army::id);
  return found == list.end() ? nullptr : &*found;
}

}  // namespace brisolt
