#pragma once

#include <memory>
#include <string>

#include "bench/meter.h"
#include "engine/base/temporary_folder.h"
#include "engine/device/recording_device.h"
#include "engine/engine.h"
#include "engine/net/network.h"
#include "engine/scene/group.h"

namespace brisolt::bench {

/// A bare engine, one unit to the pixel, with one picture to draw.
struct Rig {
  static constexpr int picture_side = 64;

  /// Throws when the picture cannot be written.
  Rig();

  /// Lets one frame's time pass.
  void turn();

  VirtualClock clock;
  RecordingDevice device;
  TemporaryFolder documents;
  std::unique_ptr<Network> network;
  Engine engine;
  Meter meter;
  Handle<Group> root;
  Bitmap pixels;
  std::string picture;
};

}  // namespace brisolt::bench
