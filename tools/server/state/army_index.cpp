#include "server/state/army_index.h"

#include <algorithm>

namespace brisolt::server {

void ArmyIndex::put(Id id, const FieldArmy* army) {
  if (const auto was = kept_.find(id); was != kept_.end()) {
    if (was->second.until != 0) by_time_.erase({was->second.until, id});
    const auto owned = by_owner_.find(was->second.owner);
    owned->second.erase(id);
    if (owned->second.empty()) by_owner_.erase(owned);
    kept_.erase(was);
  }
  if (!army) return;
  if (army->until != 0) by_time_.emplace(army->until, id);
  by_owner_[army->owner].insert(id);
  kept_.emplace(id, Kept{.until = army->until, .owner = army->owner});
}

void ArmyIndex::catch_up(Ledger<FieldArmy>& armies) {
  if (const auto touched = armies.take_touched()) {
    for (const Id id : *touched) put(id, std::as_const(armies).get(id));
    return;
  }
  by_time_.clear();
  by_owner_.clear();
  kept_.clear();
  for (const auto& [id, army] : armies) put(id, &army);
}

std::vector<Id> ArmyIndex::due(Ledger<FieldArmy>& armies, Millis now) {
  catch_up(armies);
  std::vector<Id> due;
  for (auto entry = by_time_.begin(); entry != by_time_.end() && entry->first <= now; ++entry) {
    due.push_back(entry->second);
  }
  std::ranges::sort(due);
  return due;
}

std::vector<Id> ArmyIndex::of(Ledger<FieldArmy>& armies, Id owner) {
  catch_up(armies);
  const auto owned = by_owner_.find(owner);
  return owned == by_owner_.end() ? std::vector<Id>() : std::vector<Id>(owned->second.begin(), owned->second.end());
}

}  // namespace brisolt::server
