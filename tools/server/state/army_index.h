#pragma once

#include <map>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "server/state/field_army.h"
#include "server/state/ledger.h"

namespace brisolt::server {

/// The armies by the time their present activity ends and by owner, so that a poll finds those that are due, and a
/// player his own, without going through every army of the world. It is derived: made from the armies when it is
/// first read after a load, and kept in step from the ids that the table notes as handed out for changing.
class ArmyIndex {
 public:
  /// The armies whose activity ends at `now` or before, by id.
  std::vector<Id> due(Ledger<FieldArmy>& armies, Millis now);
  /// By id, which is the order in which they were raised.
  std::vector<Id> of(Ledger<FieldArmy>& armies, Id owner);

 private:
  struct Kept {
    Millis until = 0;
    Id owner = 0;
  };

  void catch_up(Ledger<FieldArmy>& armies);
  void put(Id id, const FieldArmy* army);

  std::set<std::pair<Millis, Id>> by_time_;  ///< Of those whose activity has an end.
  std::unordered_map<Id, std::set<Id>> by_owner_;
  std::unordered_map<Id, Kept> kept_;
};

}  // namespace brisolt::server
