#pragma once

#include <functional>
#include <string>
#include <vector>

#include "town/rules/town_space.h"

namespace brisolt {

enum class DecorationType { still, animation };

/// Something that stands between the slots and is the same for every player.
struct Decoration {
  std::string file;                 ///< Below the image root.
  TownPoint pos;                    ///< Of the centre.
  double height = 0;                ///< Design units; the width follows the picture.
  int zindex = 1;                   ///< 0 behind the town picture, 1 under the walls and buildings, 2 above them.
  std::vector<std::string> sounds;  ///< Below the sound root; a tap on a still picture plays one of them.
  bool is_show = true;
  DecorationType type = DecorationType::still;

  // For animations only.
  std::string sprite;
  int loop = 0;
  double scale = 1;             ///< Times `scale_main`.
  std::function<void()> event;  ///< What a tap does, if anything.

  int from_level = 0;              ///< Of an entry of `levels`.
  std::vector<Decoration> levels;  ///< Records that take this one's place from a castle level on.
};

/// What to draw for a castle level, in drawing order: by layer, and within one from the back to the front.
std::vector<Decoration> town_decorations(int castle_level);

}  // namespace brisolt
