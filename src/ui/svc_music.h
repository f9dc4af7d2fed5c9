#pragma once

#include "core/screen.h"

namespace brisolt {

/// The main music: one of two long tracks, a pause, and the next. It needs no opening, and outlasts a logout.
class svcMusic final : public Screen {
 public:
  static constexpr Scene key = Scene::MUSIC;

  explicit svcMusic(Game& owner);

  /// There is nothing to draw. Closing the screen ends the rotation.
  void show() {}
  /// Starts the rotation, or its next track. With the music off it keeps its rhythm in silence.
  void brisol_music();

  bool skip = false;  ///< Whether the rotation has ever been started.

 private:
  void hide() override;

  Scope rotation_;
  Timer TIMER_START_MUSIC;
};

}  // namespace brisolt
