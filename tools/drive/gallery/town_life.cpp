/*
 * Registers scenes of the town's moving life: the ship, the pasture and the salute. town_at first
 * brings the view to a nearby slot, and the scene then starts the ship or taps a squad where it
 * needs to.
 */
#include "drive/gallery.h"
#include "engine/scene/group.h"
#include "town/rules/town_places.h"
#include "town/view/svc_ship.h"
#include "town/view/svc_town.h"

namespace brisolt::drive {
namespace {

constexpr int slot_by_the_quay = 3;
constexpr int slot_by_the_parade_ground = 17;
constexpr int slot_by_the_pasture = 19;

svcTown& town_at(Game& game, int slot) {
  svcTown& town = game.SCENES.get<svcTown>();
  town.teleport_town({.id = slot});
  return town;
}

}  // namespace

void gallery_town_life(Gallery& gallery) {
  constexpr Setup changing{.changes_state = true};
  gallery.scene("ship_moored", changing, [](Client& player, Game& game) {
    game.ship.start(town_at(game, slot_by_the_quay).GR_GROUND);
    player.wait(1000);
  });
  gallery.scene("ship_sailing", changing, [](Client& player, Game& game) {
    game.ship.start(town_at(game, slot_by_the_quay).GR_GROUND);
    // Starts as the moored ship does, but looks 16 seconds in and not one.
    player.wait(16'000);
  });
  gallery.scene("pasture", changing, [](Client&, Game& game) { town_at(game, slot_by_the_pasture); });
  gallery.scene("salute", changing, [](Client& player, Game& game) {
    const svcTown& town = town_at(game, slot_by_the_parade_ground);
    player.pause = 400;
    // Converted to the screen after town_at has moved the view, or the tap would miss the squad.
    player.tap(town.GR_MAIN->to_screen(town.get_pos_xy(parade_squads[0].pos[0])));
    // Keeps the exchange window from covering the squad.
    game.SCENES.hide(Scene::EXCHANGE_UNITS);
  });
}

}  // namespace brisolt::drive
