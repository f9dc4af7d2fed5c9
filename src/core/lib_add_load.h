#pragma once

#include "core/component.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

/// What follows every load: the building sync, a new player's welcome, missed gifts, reminders, the chest chapter.
class libAddLoad final : public Component {
 public:
  using Component::Component;

  void start();
  /// Ends the polls and removes the welcome window.
  void stop();

  /// The welcome window, while it is up.
  Handle<Group> GR_TUTORIAL;

 private:
  void greet_new_player();
  void arm_reminders();
  void remind_to_bind();
  void explain_logout();
  void arm_chest_chapter();
  /// Polls until `ready` holds while no message box is open, and then runs the action once.
  void when_box_is_free(Millis period, const Action& action, const std::function<bool()>& ready = {});
};

}  // namespace brisolt
