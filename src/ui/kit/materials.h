#pragma once

#include "engine/widgets/alert.h"
#include "engine/widgets/nine_patch.h"

namespace brisolt {

/// The game's materials for what takes any size, painted in nine pieces. Corners are shares of the screen's height,
/// so that a frame's trim is as thick on every screen.
namespace materials {

/// A sunken slate field with a gold rim, as the sign-in fields: for light text.
inline NinePatch field(double screen_height) { return {"interface/nine/field", screen_height * 0.011}; }
/// A sunken parchment field with a gold rim: for dark text.
inline NinePatch paper_field(double screen_height) { return {"interface/nine/paper_field", screen_height * 0.011}; }
/// A dark slate board in a gold frame.
inline NinePatch slate(double screen_height) { return {"interface/nine/slate", screen_height * 0.012}; }
/// A parchment card with gold trim and scrollwork.
inline NinePatch card(double screen_height) { return {"interface/nine/card", screen_height * 0.022}; }
/// The groove of a time left in a thin gold rim (`TimePlate`). Its corner is a share of the plate's own height, so
/// that its ends are round at any size.
inline NinePatch time(double plate_height) { return {"interface/nine/time", plate_height * 0.35}; }

/// The system alert in the game's dress.
inline Alert::Look alert(double screen_height) {
  return {.card = card(screen_height),
          .key = {"interface/nine/key", screen_height * 0.014},
          .key_pressed = {"interface/nine/key_hit", screen_height * 0.014},
          .ink = rgb(0x3a2616),
          .key_ink = white};
}

}  // namespace materials
}  // namespace brisolt
