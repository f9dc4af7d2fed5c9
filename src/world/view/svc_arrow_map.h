#pragma once

#include "core/component.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

/// Points to the player's castle while it is off the screen, and takes the view back there. It goes with its group.
class svcArrowMap final : public Component {
 public:
  using Component::Component;

  /// `parent` lies at the screen's origin.
  void create(const Handle<Group>& parent);
  void refresh();

 private:
  void step_aside();
  void step_off_names();
  void go_home();

  Handle<Group> GR;
  Handle<Image> arrow1;
  Handle<Text> txt1;
};

}  // namespace brisolt
