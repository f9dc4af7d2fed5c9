#pragma once

#include <string>

#include "engine/scene/node.h"
#include "world/rules/area.h"

namespace brisolt {

class Game;
struct MapObject;

/// Everything on the map is measured in cells.
inline constexpr double cell_w = Area::width;
inline constexpr double cell_h = Area::height;

/// How long a drawing takes to fade in or out.
inline constexpr Millis time_draw = 250;
/// How long a figure walks between the points of two pushes.
inline constexpr Millis time_step = 1000;

/// The scale of a tutorial pointer for each map pixel that it is to go around.
inline constexpr double pointer_scale = 0.006;

inline constexpr auto map_font = "ubuntu";
inline constexpr double font_size_title = 0.06 * cell_w;

/// A picture of something built, at its own size times `placement.scale`.
Handle<Image> add_building(const Handle<Group>& parent, const std::string& picture, Placement placement = {});

/// Yellow for what belongs to the player's alliance, else white.
Color tag_color(const Game& game, const std::string& alias);
/// "(OAK) Elowen" under a flag, else the bare name.
std::string tagged_name(const MapObject& object);

/// The key of one of a monster's animations. A kind that this version does not know gets a stand-in.
std::string monster_animation(int kind, std::string_view action);

}  // namespace brisolt
