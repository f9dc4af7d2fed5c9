#pragma once

#include <string>

#include "core/component.h"

namespace brisolt {

/// Brings the game from any state back to the title screen, in seven steps behind the loading overlay.
class libExitGame final : public Component {
 public:
  struct Params {
    bool remove_data = false;
    bool auto_login = false;  ///< Only while the data is kept.
    std::string from;         ///< The cause, for the console.
  };
  using Component::Component;

  /// Ignored while a logout runs.
  void start(const Params& params);
  bool is_run_exit() const { return timer_exit_.running(); }

 private:
  void run_step(int step, const Params& params);

  Timer timer_exit_;
};

}  // namespace brisolt
