#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/base/files.h"
#include "engine/base/temporary_folder.h"
#include "engine/device/recording_device.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/net/network.h"
#include "engine/scene/group.h"
#include "engine/scene/stage.h"

namespace brisolt {

/// An engine on a virtual clock, with the built fonts and one finger.
class EngineTest : public testing::Test {
 protected:
  static constexpr Millis frame = 16;

  EngineTest() { engine.stage.set_default_font("system"); }

  /// Lets the time pass frame by frame.
  void run(Millis time) {
    for (; time > 0; time -= frame) leap(std::min(time, frame));
  }
  /// Lets the time pass in a single turn.
  void leap(Millis time) {
    clock.advance(time);
    engine.turn();
  }

  void press(Point at) { engine.input.touch(TouchPhase::began, 0, at); }
  void move(Point to) { engine.input.touch(TouchPhase::moved, 0, to); }
  void lift(Point at) { engine.input.touch(TouchPhase::ended, 0, at); }
  void tap(Point at) {
    press(at);
    lift(at);
  }
  /// Comes down and moves evenly for ten frames. The finger stays down.
  void drag(Point from, Point to) {
    constexpr int steps = 10;
    press(from);
    for (int step = 1; step <= steps; ++step) {
      run(frame);
      move(from + (to - from) * step / steps);
    }
  }
  void hit(Key key, bool shift = false) {
    engine.input.key({key, true, shift});
    engine.input.key({key, false, shift});
  }

  VirtualClock clock;
  RecordingDevice device;
  TemporaryFolder documents;
  std::unique_ptr<Network> network = make_network(clock);
  Engine engine{{.assets = files::program_folder() / "assets", .documents = documents.path()},
                {clock, *network, device}};
  Handle<Group> root = engine.stage.root();
};

}  // namespace brisolt
