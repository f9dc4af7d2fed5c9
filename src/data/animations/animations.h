#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace brisolt {

/// One frame-by-frame animation. Frames run left to right, then top to bottom.
struct Animation {
  std::string img;  ///< Below the image root.
  int width = 0;    ///< Of one frame, in pixels.
  int height = 0;
  int count = 0;
  int time = 0;  ///< Milliseconds for one pass.
};

/// Animations by key. Groups are joined with dots: "star", "town.hammer", "battle.army.30", "battle.npc_7.idle".
using AnimationTable = std::map<std::string, Animation, std::less<>>;

/// Every animation of the game. The sheets are painted from this same table.
const AnimationTable& animations();

/// Null for an unknown key.
const Animation* find_animation(std::string_view key);

void add_interface_animations(AnimationTable& table);
void add_town_animations(AnimationTable& table);
void add_world_animations(AnimationTable& table);

}  // namespace brisolt
