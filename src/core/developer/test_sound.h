#pragma once

#include <array>
#include <string_view>

#include "core/component.h"
#include "engine/scene/nodes_fwd.h"
#include "engine/time/timer.h"

namespace brisolt {

/// A developer's check that every sound of the game loads and plays: a button that starts them all, 10 ms apart, with
/// the name of the last one and the share already started. It is drawn straight onto the stage and stays there, and
/// its button needs the object to outlive the run.
class testSound final : public Component {
 public:
  static const std::array<std::string_view, 134> sounds;

  using Component::Component;

  void show();

  Handle<Text> name;
  Handle<Text> progress;
  Handle<Button> button;

 private:
  void play(int done);

  Timer timer_;
};

}  // namespace brisolt
