#pragma once

#include <functional>
#include <optional>

#include "core/component.h"
#include "core/state/army.h"

namespace brisolt {

/// Applies the server's news to the records of the player's armies, and redraws the army panel. It never adds an army.
class libWorldArmy final : public Component {
 public:
  struct Heal {
    Id army = 0;
    ItemId item = 0;
    /// Gets the army's new count of wounded, which it must store itself; or nothing, when the heal has failed.
    std::function<void(std::optional<Amount>)> event;
  };
  using Component::Component;

  /// Overwrites the fields that the record holds, in the army of its `id`.
  void update_army(const Json& record);

  // Each takes one value for each army id.
  void update_load(const Table<Id, double>& percent);
  void update_wounded(const Table<Id, Amount>& wounded);
  void update_state(const Table<Id, ArmyState>& states);
  void update_time(const Table<Id, Seconds>& time_left);

  void heal_army(const Heal& heal);

 private:
  template <typename Value>
  void update_field(const Table<Id, Value>& values, std::optional<Value> Army::*field);
  void read_back(const Heal& heal);
};

}  // namespace brisolt
