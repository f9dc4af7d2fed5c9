/*
 * Builds a bare engine on a virtual clock and writes a generated picture to its documents folder,
 * where scenes can draw it by name.
 */
#include "bench/rig.h"

#include <stdexcept>

#include "engine/base/files.h"
#include "engine/pictures/codec.h"
#include "engine/scene/stage.h"

namespace brisolt::bench {

namespace {

constexpr const char* picture_file = "tile.png";

Bitmap gradient(int side) {
  Bitmap bitmap(side, side);
  // Stays below 255: for a side of 64, the last pixel gets 63 * 255 / 64 = 251.
  const auto level = [side](int at) { return static_cast<std::uint8_t>(at * 255 / side); };
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) bitmap.at(x, y) = {level(x), level(y), 160, 255};
  }
  return bitmap;
}

}  // namespace

Rig::Rig()
    : network(make_network(clock)),
      engine({.content = surface, .assets = files::program_folder() / "assets", .documents = documents.path()},
             {clock, *network, device}),
      meter(engine),
      root(engine.stage.root()),
      pixels(gradient(picture_side)),
      picture(document_picture(picture_file)) {
  if (!save_png(pixels, documents / picture_file)) throw std::runtime_error("Cannot write a temporary picture.");
}

void Rig::turn() {
  // Time moves before the engine turns, so the turn already sees the new frame's time.
  clock.advance(16);
  engine.turn();
}

}  // namespace brisolt::bench
