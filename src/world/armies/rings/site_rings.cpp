// The rings of what belongs to no player: monsters, rebels, caravans, mines and strongholds.

#include <algorithm>
#include <utility>

#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/net/lib_sockets.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "military/svc_lair_info.h"
#include "military/svc_npc_info.h"
#include "profile/svc_throne.h"
#include "ui/boxes/svc_message.h"
#include "world/armies/rings/opening_sounds.h"
#include "world/armies/rings/ring_actions.h"
#include "world/armies/rings/rings.h"

namespace brisolt::rings {
namespace {

RingButton attack_button(Action action, double side = 0.46) {
  return {.name = "attack", .stem = "btn_attack", .slot = ring_slot::top, .side = side, .action = std::move(action)};
}

RingButton info_button(Action action) {
  return {.name = "info", .stem = "btn_info", .slot = ring_slot::bottom, .action = std::move(action)};
}

// Copies the id alone, since the action runs after `target` has gone out of reach. The army that
// attacks is whichever is selected at the press.
Action attacking(Game& game, const TapData& target) {
  return [&game, id = target.id] { attack(game, id); };
}

/// The monster is rated against the selected army, whose power is kept for that.
Action describing(Game& game, const TapData& npc) {
  return [&game, npc] {
    // The power is stored before the screen opens. With no army selected, or one whose power is
    // unknown, the value from the last time stays in place.
    if (const Army* army = game.CONFIG.arms.selected(); army && army->power) game.CONFIG.cur_power = *army->power;
    game.SCENES.show<svcNpcInfo>({.kind = npc.kind, .level = npc.level, .power = npc.power});
  };
}

void explain_ruins(Game& game) {
  game.SCENES.show<svcMessage>(
      {.title = game.TEXTS("_info_ruin.msg.1"), .text = game.TEXTS("_info_ruin.msg.2"), .btn = {{"yes", "OK"}}});
}

}  // namespace

Ring mob(Game& game, const TapData& monster) {
  // The sound is chosen while the ring is described, so a monster with several takes may sound
  // different at each opening.
  return {.origin = monster.pos,
          .sound = mob_ring_sound(monster.kind, game.engine.random),
          .buttons = {attack_button(attacking(game, monster), 0.47), info_button(describing(game, monster))}};
}

Ring npc_army(Game& game, const TapData& rebels) {
  // Rebels are attacked through an order of their own, not through the shared `attack`.
  const auto chase = [&game, id = rebels.id] { game.sockets.client.attackNpcDyn(id); };
  return {.origin = rebels.pos, .sound = "map/rebels.mp3", .buttons = {attack_button(chase), info_button({})}};
}

Ring caravan(Game& game, const TapData& caravan) {
  return {.origin = caravan.pos,
          .buttons = {attack_button(attacking(game, caravan)), info_button(describing(game, caravan))}};
}

Ring ancient_ruin(Game& game, const TapData& ruin) {
  // Hiding in a ruin is the same order as an attack on it; the name and the picture of the button
  // are what differ.
  return {.origin = ruin.pos,
          .buttons = {{.name = "hide", .stem = "btn_hide", .slot = ring_slot::top, .action = attacking(game, ruin)},
                      info_button([&game] { explain_ruins(game); })}};
}

Ring mini_mine(Game& game, const TapData& mine) {
  constexpr double side = 0.48;
  const auto& castle = game.CONFIG.world.my_castle;
  // An owner of 0 means that nobody holds the mine. The order, the picture and the choice of
  // buttons all follow from this.
  const bool is_free = mine.owner == 0;
  // Taking it from another player ends the castle's protection, so that order asks first.
  const auto take = [&game, is_free, id = mine.id] {
    // A free mine sends `no_msg` as true and is taken at once; a held one sends false. The value
    // is fixed when the ring is described, so a change of owner while it is open is not noticed.
    game.sockets.client.moveToAttack({.attack = id, .no_msg = is_free});
  };

  // Both buttons use the top slot. With the player's castle known, a free or foreign mine shows
  // `loot`, and a mine of the player's own shows `back_home`. `castle` may be empty and is tested
  // before it is read; `loot` is then shown. A mine that names no resource gets a badge for wood.
  return {.origin = mine.pos,
          .sound = mine_ring_sound(mine.kind, game.engine.random),
          .buttons = {{.name = "loot",
                       .stem = is_free ? "btn_loot" : "btn_attack",
                       .slot = ring_slot::top,
                       .side = side,
                       .shown = !castle || mine.owner != castle->owner,
                       .action = take},
                      {.name = "back_home",
                       .stem = "btn_home",
                       .slot = ring_slot::top,
                       .side = side,
                       .shown = !is_free && mine.owner == game.CONFIG.user_info.profile.userId,
                       .action = [&game] { send_home(game); }}},
          .stock = Ring::Stock{mine.resources.empty() ? "wood" : mine.resources, mine.res_count}};
}

Ring tower_big_mine(Game& game, const TapData& tower) {
  return {.origin = tower.pos, .buttons = {attack_button(attacking(game, tower))}};
}

Ring fort(Game& game, const TapData& fort) {
  // This ring is larger than the default and stands half its own side above the origin: on a
  // screen 1000 high it is 140 wide and is raised by 70.
  return {.origin = fort.pos,
          .size = 0.14,
          .raise = 0.5,
          .buttons = {attack_button(attacking(game, fort)), info_button([&game] { game.SCENES.show<svcThrone>(); })}};
}

Ring lair(Game& game, const TapData& lair) {
  const auto describe = [&game, lair] {
    // The level is raised to at least 1, so a lair that comes with level 0 is shown as level 1.
    game.SCENES.show<svcLairInfo>({.id = lair.id, .level = std::max(lair.level, 1)});
  };
  return {.origin = lair.pos,
          .sound = "map/lair.mp3",
          .buttons = {attack_button(attacking(game, lair)), info_button(describe)}};
}

}  // namespace brisolt::rings
