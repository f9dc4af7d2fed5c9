#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/state/record.h"
#include "engine/base/geometry.h"
#include "ui/svc_sound.h"

namespace brisolt {

/// The places for buttons, from the ring's centre and in sides of the ring.
namespace ring_slot {
inline constexpr Point top{0, -0.45}, bottom{0, 0.45}, left{-0.45, 0}, right{0.45, 0};
}  // namespace ring_slot

struct RingButton {
  std::string name;
  std::string stem;  ///< Of its two pictures, in "interface/menu_world/".
  std::string normal_ending = "_normal.png";
  Point slot;
  double side = 0.45;  ///< In sides of the ring.
  bool shown = true;
  svcSound::Params press_sound{.file = "ui/click.mp3"};
  bool closes = true;  ///< The ring closes after the action.
  Action action;
};

/// A ring menu, described: `svcWorldMenu` draws it.
struct Ring {
  struct Stock {
    std::string resource;
    Amount amount = 0;
  };

  Point origin;           ///< In map pixels.
  Point offset;           ///< From there to the ring's centre, in map pixels.
  double size = 0.12;     ///< Its side, as a share of the screen's height.
  double raise = 0;       ///< How far above `origin` it stands, in its own sides.
  std::string highlight;  ///< A picture that blinks on the cell at `origin`.
  std::string sound;      ///< Plays as it opens.
  std::vector<RingButton> buttons;
  std::string pointer;         ///< The name of the button that the tutorial points at.
  std::optional<Stock> stock;  ///< What is left in a mine, for the badge.
};

}  // namespace brisolt
