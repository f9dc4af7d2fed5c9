#pragma once

#include "core/component.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

/// The back button in the top left corner of a full-screen window.
class svcBtn final : public Component {
 public:
  using Component::Component;

  /// Its release runs `func`, which closes the window, and then closes the notice and the message box.
  Handle<Group> showBack(const Handle<Group>& gr, Action func);

  InputLock order_click{session()};  ///< While held, every back button ignores presses.
  /// The one made last.
  Handle<Group> GR;
  Handle<Button> back;

 private:
  void go_back(const Action& func);
};

}  // namespace brisolt
