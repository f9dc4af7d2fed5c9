#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/tasks.h"
#include "data/db_tasks.h"

namespace brisolt {

/// What the server answers with when the chain has nothing more to hand out.
inline constexpr std::string_view no_tasks = "no_tasks";
/// The most special tasks that wait for their reward at one time.
inline constexpr int max_special_tasks = 5;
/// The marks of finished daily tasks at which the chests open, in order.
inline constexpr int daily_chests[] = {6, 8, 10};

// The state of a group travels to the server as base64 of its JSON, coded as the chat codes its lines.

std::string encode(const DailyTasks& state);
std::string encode(const SpecialTasks& state);
/// Nothing for a text that holds no state.
std::optional<DailyTasks> decode_daily(std::string_view hash);
/// Also moves the rewarded tasks to `task_cmpt` and drops those that have no definition, whose ids go to `dropped`.
std::optional<SpecialTasks> decode_special(std::string_view hash, const TaskDefinitions& defs,
                                           std::vector<std::string>* dropped = nullptr);

/// A fresh day: every daily task at 0 but the teleport, no chest taken, no `counter`.
DailyTasks generate_daily_tasks(const TaskDefinitions& defs);

/// Moves the rewarded entries of `task_list` to the end of `task_cmpt`.
void devide_spec(SpecialTasks& state);

/// Whether anything changed. Finished tasks, unknown ids and amounts of 0 or less change nothing.
bool update_daily_tasks(DailyTasks& state, std::string_view id, Amount count);

struct SpecialUpdate {
  bool changed = false;
  bool completed = false;  ///< The count landed exactly on the step: the task is announced.
};
/// Adds to the first unrewarded entry of the id, capped at the step; a finished task is never set back. With
/// `is_reward`, the reward is taken and the task moves to `task_cmpt`.
SpecialUpdate update_special_tasks(SpecialTasks& state, const TaskDefinitions& defs, std::string_view id, Amount count,
                                   bool is_reward);

/// False for an id without a definition.
bool give_special_tasks(SpecialTasks& state, const TaskDefinitions& defs, std::string_view id);

/// Held without the reward taken, finished or not.
int get_active_spectask(const SpecialTasks& state, const TaskDefinitions& defs);
/// Finished, with the reward still to take.
int get_no_reward_spectask(const SpecialTasks& state, const TaskDefinitions& defs);
/// The next task of the chain, `no_tasks` at its end, or the empty text when nothing is held and no task comes first.
std::string get_id_next_task(const SpecialTasks& state, const TaskDefinitions& defs);

/// How many daily tasks are finished.
int finished_daily(const DailyTasks& state);

}  // namespace brisolt
