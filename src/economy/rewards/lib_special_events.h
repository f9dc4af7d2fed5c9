#pragma once

#include <string_view>

#include "core/component.h"
#include "core/load_step.h"
#include "engine/time/timer.h"

namespace brisolt {

/// Hands out the special tasks, one a second, until five wait for their reward; and completes at once those that the
/// player has already done.
class libSpecialEvents final : public Component {
 public:
  using Component::Component;

  static constexpr Millis wait_period = 50;
  static constexpr Millis hand_out_period = 1000;

  /// The load step. It never fails, and never waits for the hand-out.
  void start_tasks_starter(const LoadStep& step = {});
  /// Starts the hand-out again, once the town's buildings are known.
  void check_tasks();
  /// One hand-out.
  void update_tasks();
  /// Completes every held task that the player has already done.
  void start_analiz_tasks();
  void retroactivity(std::string_view id);
  void stop_tasks_starter();

 private:
  Timer config_update;
  Timer timer_starter;
};

}  // namespace brisolt
