#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/component.h"
#include "core/net/merged_refresh.h"
#include "core/state/building.h"
#include "core/state/proposal.h"

namespace brisolt {

enum class BuildingEvent;
class svcTown;
struct Reply;
struct Request;
struct TaskEvent;

/// All that the player can do with a building. An operation returns at once and ends with the server's reply; one that
/// fails shows a toast and changes nothing. The formulas behind them are in `rules/`.
class libTown final : public Component {
 public:
  /// Left out, it is the selected slot. An operation on an empty slot does nothing.
  using Slot = std::optional<int>;
  using Component::Component;

  /// Null for an empty slot. Good until the next reply.
  const Building* building_at(Slot slot) const;
  bool get_order_free_boost(Slot slot = {}) const;

  /// Stores a record that the server sent, and saves the player's file.
  void reload_build(const Building& building);
  /// Stores the reply's `building`, if it has one that still stands, and redraws its slot.
  std::optional<Building> take_building(const Reply& reply);
  /// Stores and shows the reply's `resources`, and lets what they have gained rise from the slot.
  void take_collected_resources(const Reply& reply, int slot);
  /// Drops records that clash on a slot.
  void normalize_build();
  /// Reads the building from the server again. The ticket is kept until the answer has been dealt with.
  void actual_build(Slot slot = {}, MergedRefresh::Ticket ticket = {});

  void create_build(int slot, int type);
  /// Explains why the building cannot be upgraded, or asks for confirmation.
  void upgrade_build(Slot slot = {});
  void pull_upgrade_server(Slot slot = {});
  /// Finishes for free where that is possible, and else opens the window for speed-ups.
  void boost_build(Slot slot = {});
  /// Asks first.
  void delete_build(Slot slot = {});

  void collect_build(Slot slot = {});
  /// These two also collect every other building of the family that shows its collect button.
  void collect_farm_build(Slot slot = {});
  void collect_guild_build(Slot slot = {});
  /// Takes building ids joined by commas.
  void collect_group_build(const std::string& builds_list);

  // These open a building's screen.
  void info_build(Slot slot = {});
  void recruiting_build(Slot slot = {});
  void producing_build(Slot slot = {});
  void parameters_build(Slot slot = {});
  void guild_build(Slot slot = {});
  void trade_build();
  void tavern_build();
  void task_build();
  void event_build();
  /// Opens the transfer of units, or proposes the military centre that it needs.
  void event_parade();

  /// What a button of a building does.
  void run(BuildingEvent event, int slot);
  /// Scrolls to the proposal's slot and does there what it proposes.
  void follow_proposal(const Proposal& proposal);

 private:
  /// A record without an id counts as none.
  static std::optional<Building> building_in(const Reply& reply);
  /// Stores and redraws a building that stands. False for one that was demolished while its record was on the way.
  bool renew(const Building& building);
  svcTown& town() const;

  /// Sends a request about one building. A failure shows the `error_server` text of that key instead of going on.
  void send(Request request, Id building, std::string error_key, std::function<void(const Reply&)> on_success);
  void take_resources(const Reply& reply);
  void start_work(const Reply& reply, const Building& building, const TaskEvent& deed);

  void confirm_upgrade(const Building& building);
  void destroy(Id id, int slot);
  void collect_family(Slot slot, bool (*belongs)(std::string_view kind), const std::string& task_result);
  void take_units(const Reply& reply, int slot, int school);
  void open_recruiting(int slot);
  void act_on(const Proposal& proposal);
};

}  // namespace brisolt
