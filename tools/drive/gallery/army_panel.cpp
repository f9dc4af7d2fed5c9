/*
 * Registers the healing scene: on the map, send_out gives three armies different doings, loads and
 * times, and then the node for the wounded is tapped.
 */
#include "core/game.h"
#include "core/state/config.h"
#include "drive/gallery.h"
#include "world/armies/svc_world_army.h"

namespace brisolt::drive {
namespace {

void send_out(Game& game) {
  using enum ArmyState;
  const std::pair<ArmyState, double> doings[] = {{MOVE_TO_ATTACK, 30}, {COLLECT_RSS, 80}, {BACK_HOME, 100}};
  for (int position = 1; const auto& [state, load] : doings) {
    Army& army = army_at(game, position);
    army.state = state;
    army.total_load = load;
    // The fourth power spreads the times widely: positions 1, 2 and 3 get 95, 1520 and 7695.
    army.time = 95 * position * position * position * position;
    army.total_wounded = 1240;
    ++position;
  }
  // The fields are written directly, so the world's armies are refreshed once all three are set.
  game.armyWORLD.refresh();
}

}  // namespace

void gallery_army_panel(Gallery& gallery) {
  gallery.scene("healing", {.changes_state = true}, [](Client& player, Game& game) {
    game.CONFIG.items.items.erase(2);
    player.tap_key("btn_main.map");
    send_out(game);
    player.tap_node("wounded");
  });
}

}  // namespace brisolt::drive
