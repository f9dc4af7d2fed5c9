#pragma once

#include <vector>

#include "core/state/scout_report.h"
#include "ui/kit/window.h"

namespace brisolt {

/// How the scouts' sorties ended, the player's and those against the player's castle, in the order given.
class svcScout_battle_events final : public Window {
 public:
  static constexpr Scene key = Scene::SCOUT_BATTLE_EVENTS;
  struct Params {
    std::vector<ScoutReport> arr_info;  ///< Newest first.
    Millis show_time = 0;               ///< The fade-in; none at 0.
    Action event;                       ///< Once the screen is in.
  };
  struct Leaving {
    Millis hide_time = 0;  ///< The fade-out; none at 0.
    Action event;          ///< Once the screen is gone.
  };
  using Window::Window;

  void show(const Params& params);
  /// Closes the screen, fading it out first if asked. Does nothing while it is closed or already fading out.
  void fade_out(const Leaving& leaving);

 private:
  /// The mail's counters follow what is left.
  void hide() override;
  void draw_list();
  void show_panel_info(const ScoutReport::Content& content);
  void ask_to_clear();

  std::vector<ScoutReport> battles_;
  Handle<Group> list_area_;
  bool leaving_ = false;
};

}  // namespace brisolt
