#include "economy/rewards/lib_logs.h"

#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "data/db_tasks.h"
#include "economy/rewards/rules/task_matching.h"
#include "economy/rewards/svc_event_center.h"

namespace brisolt {

void libLogs::dispatch(TaskEvent event) {
  event.idx = ++reported_;
  events.push_back(event);
  if (events.size() > kept_events) events.pop_front();

  // Both lists are matched as they stand now; each advance changes only its own task.
  auto& tasks = game.SCENES.get<svcEventCenter>();
  for (const TaskAdvance& advance : match_daily(event, game.CONFIG.tasks.daily, TASKS()))
    tasks.update_daily_tasks(advance.id, advance.amount);
  for (const TaskAdvance& advance : match_special(event, game.CONFIG.tasks.special, TASKS()))
    tasks.update_special_tasks(advance.id, advance.amount);
}

}  // namespace brisolt
