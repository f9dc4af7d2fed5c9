#pragma once

#include <string>

#include "town/rules/town_space.h"

// What the painters of the buildings and their drawing tables must agree on.

namespace brisolt::artwork {

/// The part of the town that a building's picture covers, in design units. It is centred on the slot.
struct Frame {
  double width = 0;
  double height = 0;
  double drop = 0;  ///< From the picture's centre down to the middle of the building's ground.
};

inline constexpr Frame plot_frame{340, 360, 20};
inline constexpr Frame castle_frame{600, 720, 40};

/// Pixels of a town picture per design unit: sharp on a screen 1200 pixels wide.
inline constexpr double resolution = 1.5;

// Where in its frames a sprite is fixed to the building, in pixels from their middle.
inline constexpr TownPoint smoke_source{-16, 52};
inline constexpr TownPoint worker_feet{0, 28};

// Where the animations attach, from the middle of the building's ground: tops of poles and chimneys, workers' feet.
inline constexpr ScenePoint castle_flags[] = {{-22, -22, 292}, {-78, 34, 222}, {34, -78, 222}};
inline constexpr ScenePoint barracks_flag{-44, -44, 122};
inline constexpr ScenePoint barracks_recruits[] = {{33, 13, 0}, {5, 45, 0}};
inline constexpr ScenePoint stables_flag{0, -36, 124};
inline constexpr ScenePoint stables_horses[] = {{34, 22, 0}, {-16, 36, 0}};
inline constexpr ScenePoint butts_flag{-42, 40, 142};
inline constexpr ScenePoint butts_archer{26, 42, 0};
inline constexpr ScenePoint factory_flag{-36, 34, 116};
inline constexpr ScenePoint factory_chimneys[] = {{-20, -52, 108}, {-20, -26, 100}};
inline constexpr ScenePoint foundry_chimneys[] = {{28, -34, 128}, {-44, -42, 116}};
inline constexpr ScenePoint foundry_moulds[] = {{28, 34, 6}, {50, 14, 6}};
inline constexpr ScenePoint weaving_window{-16.7, 3, 46};
inline constexpr ScenePoint weaving_loom{40, 34, 0};
inline constexpr ScenePoint forge_chimney{32, -30, 112};
inline constexpr ScenePoint forge_smith{22, 40, 0};
inline constexpr ScenePoint mill_hub{-34, -14, 72};
inline constexpr ScenePoint guild_flag{26, -30, 122};
inline constexpr ScenePoint military_flag{-10, -10, 148};
inline constexpr ScenePoint chancery_flag{30, -26, 158};
inline constexpr ScenePoint academy_flags[] = {{-58, 22, 122}, {22, -58, 122}, {-14, -14, 150}};
inline constexpr ScenePoint event_flags[] = {{-44, 28, 108}, {10, -10, 154}};

/// What the town draws for a finished building. Dialogs show "_1.png", which for the castle is a smaller picture, and
/// for a farm has the ripe crop and the sails painted in.
inline std::string town_picture(const std::string& kind) {
  const bool has_portrait = kind == "castle" || kind.ends_with("_farm");
  return "town/builds/" + kind + (has_portrait ? "_2.png" : "_1.png");
}

}  // namespace brisolt::artwork
