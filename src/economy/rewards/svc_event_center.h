#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/load_step.h"
#include "core/screen.h"
#include "core/state/table.h"

namespace brisolt {

struct Reply;
struct DailyTasks;
struct SpecialTasks;

/// The state of the player's tasks, kept in step with the server, and the window that shows them.
class svcEventCenter final : public Screen {
 public:
  static constexpr Scene key = Scene::EVENT_CENTER;
  using Screen::Screen;

  enum class Tab { daily, special };
  struct Sync {
    Tab tasks = Tab::daily;
    bool save = false;           ///< Sends the local state up; otherwise only reads.
    bool show_services = false;  ///< Opens the window afterwards, which hides the loading overlay.
  };

  /// Reads one group from the server, or sends it up, and takes the server's state.
  void set_tasks_server(const Sync& sync, const LoadStep& step = {});

  /// Adds to a daily task, and sends the day's state.
  void update_daily_tasks(std::string_view id, Amount count);
  /// Adds to a special task (or, negative, sets it back), announces it when it is done, and sends the chain.
  void update_special_tasks(std::string_view id, Amount count, bool is_reward = false);
  /// Hands a task of the chain out, with its card.
  void give_special_tasks(std::string_view id);

  /// Held special tasks whose reward is not taken, finished or not.
  int get_active_spectask();
  /// How many special tasks are finished and wait for their reward to be taken.
  int get_no_reward_spectask();
  /// The next task of the chain, "no_tasks" at its end, or the empty text when the chain has no beginning.
  std::string get_id_next_task();

  /// The tab that the window opens on.
  Tab select_tab = Tab::daily;
  /// The rewards of the daily chests 6, 8 and 10, as the server last told them.
  Table<int, Resources> daily_gift;

 private:
  /// Drops the tasks of another account that signed in on this device before.
  void own_tasks();
  void sync(const Sync& sync, const LoadStep& step, int empty_replies);
  void take_daily(const Reply& reply, const Sync& sync, const LoadStep& step, int empty_replies, bool stale);
  void take_special(const Reply& reply, const LoadStep& step, bool stale);
  /// Shows what a change of the special tasks means to the panel and the window.
  void special_changed();
  void open_window();
  /// Builds the special tab again.
  void refresh_special();

  /// Counts the requests of each group, so that a reply can tell whether a later one has gone out.
  std::array<unsigned, 2> sent_{};
};

}  // namespace brisolt
