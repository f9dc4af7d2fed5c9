// The task service of the tasks window: the player's progress, and how it is kept in step with the server.
#include "core/game.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/protocol/reply.h"
#include "core/state/config.h"
#include "core/svc_loader.h"
#include "data/db_tasks.h"
#include "data/texts.h"
#include "economy/rewards/rules/task_state.h"
#include "economy/rewards/svc_event_center.h"
#include "economy/rewards/svc_msg_task.h"
#include "economy/rewards/tasks_window_tabs.h"
#include "engine/base/log.h"
#include "panels/svc_down_panel.h"
#include "ui/kit/toast.h"
#include "ui/svc_sound.h"

namespace brisolt {

// Makes sure the tasks in the configuration belong to the current user. The methods that read or
// change them call this first, so that progress left by another account is neither shown nor sent
// under this one.
void svcEventCenter::own_tasks() {
  Tasks& tasks = game.CONFIG.tasks;
  if (tasks.owner == game.CONFIG.user_info.id) return;
  // Assigning a value with only the owner set returns the daily and special state to their
  // defaults in the same step.
  tasks = {.owner = game.CONFIG.user_info.id};
}

// Starts a new chain of sends with no empty replies counted. Only take_daily() continues a chain.
void svcEventCenter::set_tasks_server(const Sync& sync, const LoadStep& step) {
  own_tasks();
  this->sync(sync, step, 0);
}

// `empty_replies` counts the replies of this chain of sends that came without a state. A second one ends it, so
// that a server that never keeps the state cannot make the client send forever.
void svcEventCenter::sync(const Sync& sync, const LoadStep& step, int empty_replies) {
  const bool daily = sync.tasks == Tab::daily;
  Request request = daily ? game.cgi.tasks.get_hash_daily : game.cgi.tasks.get_hash_special;
  // The same request serves both purposes: with a state in the body it saves, and without one it
  // only asks for the server's.
  if (sync.save) {
    request.body["hash"] = daily ? encode(game.CONFIG.tasks.daily) : encode(game.CONFIG.tasks.special);
  }
  if (!daily && game.SCENES.is_showed(Scene::DOWN_PANEL)) game.SCENES.get<svcDownPanel>().check_event_anim();

  const std::size_t group = daily ? 0 : 1;
  // The two groups count separately, so a special send does not make a daily reply stale. If daily
  // sends 4 and 5 are both under way, the reply to 4 finds 5 here and is treated as stale.
  const unsigned number = ++sent_[group];
  game.api.cgi_perform(request, [this, sync, step, empty_replies, group, number](const Reply& reply) {
    // A later send of the group carries a newer state than this reply can know of.
    const bool stale = number != sent_[group];
    if (sync.tasks == Tab::daily) return take_daily(reply, sync, step, empty_replies, stale);
    take_special(reply, step, stale);
  });
}

// A stale reply still delivers the chest rewards and completes the step, but it leaves the
// player's task state alone.
void svcEventCenter::take_daily(const Reply& reply, const Sync& sync, const LoadStep& step, int empty_replies,
                                bool stale) {
  // Shared by the failing paths, so that the loader is hidden whenever this sync was to show it,
  // and the step learns of the failure.
  const auto fail = [&] {
    if (sync.show_services) game.SCENES.get<svcLoader>().mini_load_hide();
    step.failed();
  };
  if (!reply.succeeded()) {
    toast_failure(game, reply, "error_dialy_tasks");
    return fail();
  }
  const Json answer = reply.json["daily"];
  const std::vector<Json> values = answer["values"].elements();
  // Rewards match chests by position, the second value belonging to the second chest. Surplus
  // values are ignored, and a value that cannot be read leaves the chest's earlier reward in
  // place.
  for (std::size_t i = 0; i < values.size() && i < std::size(daily_chests); ++i) {
    Resources reward;
    if (read(values[i], reward)) daily_gift[daily_chests[i]] = reward;
  }

  if (!stale) {
    const int counter = read_as<int>(answer["counter"]).value_or(0);
    const std::string hash = answer["hashDaily"].text().value_or("");
    // A missing state and an unreadable one both end up empty here; only the unreadable one is
    // logged.
    std::optional<DailyTasks> state = hash.empty() ? std::nullopt : decode_daily(hash);
    if (!state) {
      if (!hash.empty()) logging::warning("The server's daily tasks cannot be read");
      // The first reply without a state arrives with 0 and goes on to send one. The reply to that
      // send arrives with 1, and if it has no state either, the chain stops here.
      if (empty_replies >= 1) {
        toast_error(game, "error_dialy_tasks");
        return fail();
      }
      // A new day, or a state that cannot be read: a fresh list, unless ours can stand in for the unreadable one.
      DailyTasks& daily = game.CONFIG.tasks.daily;
      if (hash.empty() || daily.task_list.empty()) daily = generate_daily_tasks(TASKS());
      daily.counter = counter;
      // Returns without reporting to the step or opening the window. The reply to this send does
      // both, so the step hears of one result for the whole chain.
      return this->sync({.tasks = Tab::daily, .save = true, .show_services = sync.show_services}, step,
                        empty_replies + 1);
    }
    // The counter comes beside the encoded state, not from decoding it, so it is set separately.
    state->counter = counter;
    game.CONFIG.tasks.daily = std::move(*state);
    if (showed() && daily_) daily_->refresh_gifts();
  }
  // Opened only after the rewards and the state are in place, so that the window can draw from
  // them.
  if (sync.show_services) open_window();
  game.DATA.save();
  step.success();
}

// Unlike the daily group, a missing or unreadable state is not an error here: the local state
// stays, nothing is sent back, and the step succeeds.
void svcEventCenter::take_special(const Reply& reply, const LoadStep& step, bool stale) {
  if (!reply.succeeded()) {
    toast_failure(game, reply, "error_special_tasks");
    return step.failed();
  }
  const std::string hash = reply.json["spectasks"]["hash"].text().value_or("");
  if (!stale && !hash.empty()) {
    std::vector<std::string> dropped;
    if (auto state = decode_special(hash, TASKS(), &dropped)) {
      game.CONFIG.tasks.special = std::move(*state);
      if (game.SCENES.is_showed(Scene::DOWN_PANEL)) game.SCENES.get<svcDownPanel>().refresh_active_task();
    } else {
      logging::warning("The server's special tasks cannot be read");
    }
    for (const std::string& id : dropped) logging::info("A special task that the game no longer has: {}", id);
  }
  game.DATA.save();
  step.success();
}

void svcEventCenter::update_daily_tasks(std::string_view id, Amount count) {
  own_tasks();
  // The qualifier selects the free function that holds the rule; without it the name would find
  // this method. When it reports no change, nothing is sent or saved.
  if (!brisolt::update_daily_tasks(game.CONFIG.tasks.daily, id, count)) return;
  set_tasks_server({.tasks = Tab::daily, .save = true});
  // The local copy is saved at once, without waiting for the server's reply.
  game.DATA.save();
}

void svcEventCenter::update_special_tasks(std::string_view id, Amount count, bool is_reward) {
  own_tasks();
  const SpecialUpdate update = brisolt::update_special_tasks(game.CONFIG.tasks.special, TASKS(), id, count, is_reward);
  if (!update.changed) return;
  if (update.completed) {
    game.MSG_TASK.show({.type = svcMsgTask::Type::complete, .text = game.TEXTS(TASKS().special.get(id)->title_key)});
    game.sound.play({.file = "ui/task_complete.mp3", .channel = Channel::effect});
    // Only completion redraws the views from here; plain progress is just sent and saved.
    special_changed();
  }
  set_tasks_server({.tasks = Tab::special, .save = true});
  game.DATA.save();
}

void svcEventCenter::give_special_tasks(std::string_view id) {
  own_tasks();
  if (brisolt::give_special_tasks(game.CONFIG.tasks.special, TASKS(), id)) {
    game.MSG_TASK.show({.type = svcMsgTask::Type::fresh, .text = game.TEXTS(TASKS().special.get(id)->title_key)});
    game.sound.play({.file = "ui/task_start.mp3", .channel = Channel::effect});
    set_tasks_server({.tasks = Tab::special, .save = true});
    special_changed();
  }
  game.DATA.save();
}

// Brings the places that show the active special task up to date, the down panel and this window,
// each only while it is on screen.
void svcEventCenter::special_changed() {
  if (game.SCENES.is_showed(Scene::DOWN_PANEL)) game.SCENES.get<svcDownPanel>().refresh_active_task();
  if (showed()) refresh_special();
}

// Like the two getters below, this may reset the stored tasks when the user has changed, so it is
// more than a plain read.
int svcEventCenter::get_active_spectask() {
  own_tasks();
  return brisolt::get_active_spectask(game.CONFIG.tasks.special, TASKS());
}

int svcEventCenter::get_no_reward_spectask() {
  own_tasks();
  return brisolt::get_no_reward_spectask(game.CONFIG.tasks.special, TASKS());
}

std::string svcEventCenter::get_id_next_task() {
  own_tasks();
  return brisolt::get_id_next_task(game.CONFIG.tasks.special, TASKS());
}

}  // namespace brisolt
