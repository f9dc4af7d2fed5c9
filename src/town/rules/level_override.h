#pragma once

namespace brisolt {

/// The entry of `record.levels` with the highest `from_level` that `level` has reached, or else the record itself.
template <typename Record>
const Record& at_level(const Record& record, int level) {
  const Record* chosen = &record;
  for (const Record& entry : record.levels) {
    if (entry.from_level <= level && entry.from_level > chosen->from_level) chosen = &entry;
  }
  return *chosen;
}

}  // namespace brisolt
