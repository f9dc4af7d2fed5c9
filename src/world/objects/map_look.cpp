/*
 * Holds the look that map objects share: the scale of buildings, the colour and form of names, and
 * the animation keys of monsters.
 */
#include "world/objects/map_look.h"

#include <fmt/format.h>

#include "core/game.h"
#include "core/state/config.h"
#include "data/animations/animations.h"
#include "engine/scene/group.h"
#include "world/rules/map_object.h"
#include "world/rules/map_pictures.h"

namespace brisolt {

Handle<Image> add_building(const Handle<Group>& parent, const std::string& picture, Placement placement) {
  // Only `scale.x` is read, so a different vertical scale has no effect.
  placement.scale = placement.scale.x / kMapPictureDensity;
  return parent->add_image(picture, placement);
}

Color tag_color(const Game& game, const std::string& alias) {
  // Without the test for an empty alias, a player whose own alias is empty would see objects
  // without one in yellow.
  return !alias.empty() && alias == game.CONFIG.alliance.alias ? rgb(0xffff00) : white;
}

std::string tagged_name(const MapObject& object) {
  return object.has_flag() ? fmt::format("({}) {}", object.alias, object.name) : object.name;
}

std::string monster_animation(int kind, std::string_view action) {
  constexpr int stand_in = 1;
  const auto key = [action](int of) { return fmt::format("battle.npc_{}.{}", of, action); };
  // The lookup includes the action: kind 7 with "idle" needs "battle.npc_7.idle", else the key is
  // "battle.npc_1.idle".
  return key(find_animation(key(kind)) ? kind : stand_in);
}

}  // namespace brisolt
