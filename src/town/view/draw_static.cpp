/*
 * Places the decorations that go with the castle's level into the layers of the town scene. Each
 * is drawn as a still picture or an animation, first into the ground or foreground group, then
 * positioned, and the lowest ones are moved beneath the rest of the main group. Design units
 * become screen units through the town's scale_main and get_pos_xy, so the scene must have its
 * scale and groups ready. Decorations may also answer taps, with a sound or an event.
 */
#include "town/view/draw_static.h"

#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "town/rules/town_decorations.h"
#include "town/rules/town_regulation.h"
#include "town/view/svc_town.h"
#include "ui/kit/svc_animation.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

/// A tall picture's box reaches over its neighbours, so its taps are taken on the ground, beneath the buildings.
void add_sound_zone(Game& game, svcTown& town, const Decoration& decoration, Size picture) {
  // A picture shown 200 wide gets a zone 120 wide, at its full height.
  constexpr double filled = 0.6;  // The share of the picture's width that is not shadow or air.
  const auto zone = town.GR_GROUND->add_rect({picture.width * filled, picture.height}, {.fill = transparent});
  zone->set_position(town.get_pos_xy(decoration.pos));
  // The sounds are copied into the handler, which thus does not depend on the decoration after
  // drawing. One is picked anew at each tap.
  town.on_map_tap(zone,
                  [&game, sounds = decoration.sounds] { game.sound.play({.file = game.engine.random.pick(sounds)}); });
}

Handle<> draw_still(Game& game, svcTown& town, const Handle<Group>& layer, const Decoration& decoration) {
  const auto picture = layer->add_image(decoration.file, {.fit_height = decoration.height * town.scale_main});
  if (!decoration.sounds.empty())
    add_sound_zone(game, town, decoration, {picture->shown_width(), picture->shown_height()});
  return picture;
}

Handle<> draw_animated(Game& game, svcTown& town, const Handle<Group>& layer, const Decoration& decoration) {
  // A loop of 0 or less means that the animation repeats without end.
  const auto sprite = game.libANIMATION.play(layer, decoration.sprite, {.scale = decoration.scale * town.scale_main},
                                             decoration.loop > 0 ? decoration.loop : endless);
  if (decoration.event) town.on_map_tap(sprite, decoration.event);
  return sprite;
}

}  // namespace

void draw_static(Game& game) {
  svcTown& town = game.SCENES.get<svcTown>();
  for (const Decoration& decoration : town_decorations(castle_level(game.CONFIG.buildings))) {
    const Handle<Group> layer = decoration.zindex == 2 ? town.GR_FOREGROUND : town.GR_GROUND;
    // Both functions must keep the same signature, or this choice between them does not compile.
    const auto draw = decoration.type == DecorationType::still ? draw_still : draw_animated;
    const Handle<> node = draw(game, town, layer, decoration);
    node->set_position(town.get_pos_xy(decoration.pos));
    // Each takes index 0 and pushes the earlier ones up. Only the picture moves: its sound zone,
    // if it has one, stays in GR_GROUND.
    if (decoration.zindex == 0) town.GR_MAIN->insert(node, 0);
  }
}

}  // namespace brisolt
