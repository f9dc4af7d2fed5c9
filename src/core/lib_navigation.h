#pragma once

#include <optional>

#include "core/component.h"

namespace brisolt {

struct KeyEvent;
enum class SystemEvent;

/// What the hardware keys do, and what happens when the game goes to the background and returns.
class libNavigation final : public Component {
 public:
  explicit libNavigation(Game& owner);

  /// While held, the back key only clicks.
  InputLock order_back{session()};

 private:
  void keyEvent(const KeyEvent& event);
  void go_back();
  void ask_to_quit();

  void systemEvent(SystemEvent event);
  void resume();
  bool uses_notifications() const;
  void start_notification();
  void stop_notification();

  std::optional<Seconds> suspend_time_;
};

}  // namespace brisolt
