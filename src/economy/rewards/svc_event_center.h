#pragma once

#include "core/load_step.h"
#include "core/screen.h"

namespace brisolt {

/// The state of the player's tasks, and the window that shows them.
class svcEventCenter final : public Screen {
 public:
  static constexpr Scene key = Scene::EVENT_CENTER;
  using Screen::Screen;

  enum class Tab { daily, special };
  struct Sync {
    Tab tasks = Tab::daily;
    bool save = false;           ///< Sends the local state up.
    bool show_services = false;  ///< Opens the window afterwards, which hides the loading overlay.
  };

  void set_tasks_server(const Sync& sync, const LoadStep& step = {});
  /// How many special tasks are finished and wait for their reward to be taken.
  int get_no_reward_spectask() const;

  /// The tab that the window opens on.
  Tab select_tab = Tab::daily;
};

}  // namespace brisolt
