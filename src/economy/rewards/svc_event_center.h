#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/load_step.h"
#include "core/state/table.h"
#include "engine/scene/nodes_fwd.h"
#include "ui/kit/window.h"

namespace brisolt {

struct Reply;

/// The state of the player's tasks, kept in step with the server, and the window that shows them: the day's tasks
/// with their three chests, and the chain of special tasks whose rewards are taken here.
class svcEventCenter final : public Window {
 public:
  static constexpr Scene key = Scene::EVENT_CENTER;
  explicit svcEventCenter(Game& owner);
  ~svcEventCenter() override;

  enum class Tab { daily, special };
  struct Sync {
    Tab tasks = Tab::daily;
    bool save = false;           ///< Sends the local state up; otherwise only reads.
    bool show_services = false;  ///< Opens the window afterwards, which hides the loading overlay.
  };

  // The task service, which works whether the window is open or not.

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

  /// The rewards of the daily chests 6, 8 and 10, as the server last told them.
  Table<int, Resources> daily_gift;

  // The window. It opens only through a daily read with `show_services`, so that the day is fresh.

  void show();
  void check_tab(Tab tab);
  /// Builds the special tab again.
  void refresh_special();
  /// Claims a daily chest: 6, 8 or 10.
  void get_gift_from_server(int chest);
  /// Takes the reward of a finished special task.
  void get_gift_special(const std::string& id, int gift_id);

  /// The tab that the window opens on.
  Tab select_tab = Tab::daily;
  /// Whether each section of the special tab is unfolded.
  struct {
    bool active = true;
    bool complete = false;
  } minimize;
  /// A special reward was taken since the window opened: closing it hands out the next tasks.
  bool add_new_task = false;

  static constexpr Millis time_pulse = 600;

  Handle<Group> GR_DAILY;
  Handle<Group> GR_SPECIAL;

 private:
  class DailyTab;
  class SpecialTab;

  void hide() override;

  /// Drops the tasks of another account that signed in on this device before.
  void own_tasks();
  void sync(const Sync& sync, const LoadStep& step, int empty_replies);
  void take_daily(const Reply& reply, const Sync& sync, const LoadStep& step, int empty_replies, bool stale);
  void take_special(const Reply& reply, const LoadStep& step, bool stale);
  /// Shows what a change of the special tasks means to the panel and the window.
  void special_changed();
  void open_window();
  void add_tabs();
  void pulse();

  /// Counts the requests of each group, so that a reply can tell whether a later one has gone out.
  std::array<unsigned, 2> sent_{};

  std::unique_ptr<DailyTab> daily_;
  std::unique_ptr<SpecialTab> special_;
  struct TabLook {
    Handle<Image> face;
    Handle<Text> title;
  };
  std::array<TabLook, 2> tabs_;
  Handle<Text> progress_label_;
  bool swell_ = false;
  /// The reward buttons that pulse.
  std::vector<Handle<>> ANIM_OBJ;
  InputLock order_claim{session()};
};

}  // namespace brisolt
