/*
 * Decides how far one reported event moves each held task, without changing any state. Both
 * matchers walk the held list, drop tasks that are finished, undefined or of another action, and
 * hand the rest to a chain of rules. The daily and special chains are separate, and the same
 * action may count differently in each: "market" brings gold to a daily task and the event's count
 * to a special one. The advances carry the id and the count that `update_daily_tasks` and
 * `update_special_tasks` take.
 */
#include "economy/rewards/rules/task_matching.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace brisolt {
namespace {

// Strict: "all" in a definition is no wildcard here, unlike in `equal_or_all`.
bool equal(const TaskValue& wanted, const TaskValue& done) { return wanted == done; }
bool equal_or_all(const TaskValue& wanted, const TaskValue& done) { return wanted.is_any() || wanted == done; }
// Ties a rule to one result, so that different results of the same action can bring different
// amounts.
bool both(const TaskValue& wanted, const TaskValue& done, std::string_view result) {
  return wanted == TaskValue(result) && done == TaskValue(result);
}

// An event without a count brings 0, which the matchers then leave out.
Amount count_of(const TaskEvent& event) { return event.count.value_or(0); }

/// The daily rules: the amount that the event brings to the task, or nothing when it does not fit.
std::optional<Amount> daily_amount(const TaskDefinition& def, const TaskEvent& event) {
  const std::string_view action = event.action;
  if (action == "battle") {
    if (equal_or_all(def.kind, event.kind) && equal_or_all(def.level, event.level) && equal(def.result, event.result))
      return 1;
  } else if (action == "chat") {
    if (equal(def.room, event.room) && equal(def.result, event.result)) return 1;
  } else if (action == "build") {
    // Starting an upgrade or taking a gift counts as one deed, whereas the two rules below count
    // how much was collected or hired.
    if ((both(def.result, event.result, "start_upgrade") || both(def.result, event.result, "get_gift")) &&
        equal_or_all(def.target, event.target))
      return 1;
    if (both(def.result, event.result, "collect") && equal_or_all(def.target, event.target) &&
        equal_or_all(def.resource, event.resource))
      return count_of(event);
    if (both(def.result, event.result, "hire_soldiers") && equal_or_all(def.target, event.target) &&
        equal_or_all(def.unit, event.unit))
      return count_of(event);
  } else if (action == "market") {
    // The progress is the event's gold; its `count` plays no part.
    if (equal_or_all(def.resource, event.resource) && equal(def.result, event.result)) return event.gold.value_or(0);
  } else if (action == "items" || action == "artefacts") {
    if (equal_or_all(def.target, event.target) && equal_or_all(def.result, event.result)) return 1;
  } else if (action == "map") {
    // Other results on the map bring a daily task nothing, even when the definition and the event
    // agree.
    if (equal_or_all(def.target, event.target) && equal(def.result, event.result) &&
        def.result == TaskValue("collect_mine"))
      return count_of(event);
  } else if (action == "alliance") {
    if (both(def.result, event.result, "donate") && def.target == TaskValue("science") &&
        event.target == TaskValue("science"))
      return 1;
  }
  return std::nullopt;
}

/// A building's level must reach the task's, unless the task names none.
bool level_reached(const TaskDefinition& def, const TaskEvent& event) {
  if (def.level.absent() || def.level.is_any()) return true;
  const auto wanted = def.level.as_number();
  const auto reached = event.level.as_number();
  // A task for level 5 takes an event at 7 but not one at 4. A level that does not read as a
  // number, on either side, does not fit.
  return wanted && reached && *reached >= *wanted;
}

bool kind_fits(const TaskDefinition& def, const TaskEvent& event) {
  // A list of kinds takes the place of `kind`, and the event's kind must then be a number in that
  // list.
  if (def.kinds.empty()) return equal_or_all(def.kind, event.kind);
  const auto kind = event.kind.as_number();
  return kind && std::ranges::count(def.kinds, *kind) > 0;
}

/// How a special task counts a victory. A task whose id says "higher" also counts opponents above its level.
bool battle_fits(const TaskDefinition& def, const TaskEvent& event) {
  if (!kind_fits(def, event) || !equal(def.result, event.result)) return false;
  if (equal_or_all(def.level, event.level)) return true;
  // For a task at level 3, an opponent at 5 counts when the id has "higher" in it; otherwise the
  // level must be exactly 3.
  if (def.id.find("higher") == std::string::npos) return false;
  const auto wanted = def.level.as_number();
  const auto reached = event.level.as_number();
  return wanted && reached && *reached >= *wanted;
}

bool vip_fits(const TaskDefinition& def, const TaskEvent& event) {
  if (!equal(def.result, event.result)) return false;
  // The target is a threshold, not a name: a task for 2 is also advanced by an event at 3.
  if (def.target.is_any()) return true;
  const auto wanted = def.target.as_number();
  const auto reached = event.target.as_number();
  return wanted && reached && *reached >= *wanted;
}

/// The special rules, before capping: 1 for a deed, the event's count for an amount, or nothing.
std::optional<Amount> special_amount(const TaskDefinition& def, const TaskEvent& event) {
  const std::string_view action = event.action;
  const Amount counted = count_of(event);
  // For deeds that may be reported without a count: they then bring 1, where `counted` would bring
  // 0 and advance nothing.
  const Amount counted_or_one = event.count.value_or(1);
  if (action == "build") {
    if ((both(def.result, event.result, "start_upgrade") || both(def.result, event.result, "start_build")) &&
        equal_or_all(def.target, event.target) && level_reached(def, event))
      return 1;
    if (both(def.result, event.result, "hire_soldiers") && equal_or_all(def.target, event.target) &&
        equal_or_all(def.unit, event.unit))
      return counted;
    if ((both(def.result, event.result, "collect_farm") || both(def.result, event.result, "start_boost")) &&
        equal_or_all(def.target, event.target))
      return 1;
    return std::nullopt;
  }
  if (action == "production" || action == "transaction") {
    if (equal_or_all(def.resource, event.resource) && equal(def.result, event.result)) return counted;
  } else if (action == "skills" || action == "shop" || action == "chests") {
    if (equal_or_all(def.target, event.target) && equal(def.result, event.result)) return 1;
  } else if (action == "move_units") {
    // The unit may be left open by the definition, but `to` must match exactly.
    if (equal_or_all(def.unit, event.unit) && equal(def.to, event.to)) return counted_or_one;
  } else if (action == "battle") {
    if (battle_fits(def, event)) return 1;
  } else if (action == "pvp") {
    if (equal(def.type_of_action, event.type_of_action) && equal(def.target, event.target) &&
        equal(def.result, event.result))
      return 1;
  } else if (action == "units") {
    if (equal(def.result, event.result)) return counted;
  } else if (action == "boost_units") {
    if (equal_or_all(def.target, event.target) && equal_or_all(def.result, event.result)) return 1;
  } else if (action == "map") {
    if (equal_or_all(def.target, event.target) && equal(def.result, event.result)) return counted_or_one;
  } else if (action == "alliance") {
    if (equal(def.result, event.result)) return 1;
  } else if (action == "items") {
    // Exact in both fields, while the daily rule for "items" also takes "all" in the definition.
    if (equal(def.target, event.target) && equal(def.result, event.result)) return 1;
  } else if (action == "market") {
    if (equal(def.resource, event.resource) && equal(def.result, event.result)) return counted;
  } else if (action == "vip") {
    if (vip_fits(def, event)) return 1;
  } else if (action == "craft") {
    if (equal_or_all(def.target, event.target) && equal_or_all(def.type, event.type) && equal(def.result, event.result))
      return 1;
  } else if (action == "game") {
    if (equal(def.type, event.type) && equal(def.result, event.result)) return counted;
  }
  return std::nullopt;
}

/// A lost game breaks the streak of a task whose id says "in_row".
bool breaks_streak(const TaskDefinition& def, const TaskEvent& event) {
  // `def.result` is not consulted, so the rule works whatever result the task asks for.
  return event.action == "game" && def.id.find("in_row") != std::string::npos && equal(def.type, event.type) &&
         event.result == TaskValue("loose");
}

}  // namespace

// The amounts are not capped here; `update_daily_tasks` stops the progress at its total.
std::vector<TaskAdvance> match_daily(const TaskEvent& event, const DailyTasks& tasks, const TaskDefinitions& defs) {
  std::vector<TaskAdvance> advances;
  for (const DailyTask& task : tasks.task_list) {
    const TaskDefinition* def = defs.daily.get(task.id);
    if (!def || def->action != event.action || task.is_finished()) continue;
    const auto amount = daily_amount(*def, event);
    if (amount && *amount > 0) advances.push_back({task.id, *amount});
  }
  return advances;
}

std::vector<TaskAdvance> match_special(const TaskEvent& event, const SpecialTasks& tasks, const TaskDefinitions& defs) {
  std::vector<TaskAdvance> advances;
  for (const SpecialTask& task : tasks.task_list) {
    const TaskDefinition* def = defs.special.get(task.id);
    // A finished streak drops out here too, so a later loss cannot reset it.
    if (!def || task.r || def->action != event.action || task.p >= def->step) continue;
    const auto amount = special_amount(*def, event);
    const Amount missing = def->step - task.p;
    // With a step of 10 and a progress of 8, an amount of 5 becomes 2. `update_special_tasks`
    // depends on this cap, as it reports completion when the sum lands exactly on the step.
    if (amount && std::min(*amount, missing) > 0) advances.push_back({task.id, std::min(*amount, missing)});
    // A streak at 3 gets -3, which brings it to 0; one already at 0 is left out, as nothing would
    // change.
    if (breaks_streak(*def, event) && task.p > 0) advances.push_back({task.id, -task.p});
  }
  return advances;
}

}  // namespace brisolt
