/*
 * Describes the rings for the player's own castle and for a foreign one, with the orders behind
 * their buttons. The orders that go through the sockets return at once, while exploring a castle
 * and firing a salute wait for a reply and go on in a callback. `explore_castle` stands outside
 * the unnamed namespace because it is shared through the header.
 */
#include <algorithm>
#include <utility>

#include "core/game.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/net/lib_sockets.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/state/config.h"
#include "data/db_items.h"
#include "military/reports/svc_my_info_castle.h"
#include "panels/svc_down_panel.h"
#include "profile/svc_player.h"
#include "ui/kit/toast.h"
#include "world/armies/rings/ring_actions.h"
#include "world/armies/rings/rings.h"
#include "world/armies/svc_world_menu.h"

namespace brisolt::rings {
namespace {

void attack_castle(Game& game, const TapData& castle) {
  // The alliance is tested before the shield, so an ally under a shield gets the toast about the
  // alliance. Either refusal leaves before the order and its sound.
  if (is_allied(game, castle.alliance)) return toast_error(game, "my_aliance");
  if (castle.shield) return toast_error(game, "bull_shit");
  game.sockets.client.moveToAttackCity(castle.id);
  game.sound.play({.file = "map/pvp.mp3", .channel = Channel::other});
}

// Makes no check of its own: it relies on `foreign_castle` showing the button for allied castles
// alone.
void reinforce(Game& game, Id castle) {
  game.sockets.client.moveToReinforce(castle);
  game.sound.play({.file = "map/moving_1.mp3", .channel = Channel::other});
}

void fire_salute(Game& game) {
  // With none in stock the store opens and no request is sent. Otherwise the salute is aimed at
  // the player's own id, and the data is saved once the server has accepted it.
  if (game.CONFIG.items.items.of(item_ids::salute) <= 0) return open_item_store(game);
  spend_item(game, item_ids::salute, {{"target", game.CONFIG.user_info.id}}, [&game] { game.DATA.save(); });
}

void show_own_castle(Game& game, const TapData& castle) {
  explore_castle(game, castle.owner, castle.level, [&game](CastleIntelligence found) {
    // The mark is set here because `explore_castle` fills in the same report for any owner and
    // does not know whose castle it is.
    found.my_city = true;
    game.SCENES.show<svcMy_info_castle>(found);
  });
}

}  // namespace

// Looks the castle up by its owner, not by the castle's own id. `on_found` is moved into the
// reply's handler, so whatever it captures must still be alive when the reply comes.
void explore_castle(Game& game, Id owner, int level, std::function<void(CastleIntelligence)> on_found) {
  Request request = game.cgi.users.exploring;
  request.url = owner;
  game.api.cgi_perform(request, [level, on_found = std::move(on_found)](const Reply& reply) {
    CastleIntelligence found;
    // A failed or unreadable reply ends here without a toast, so a caller that shows a waiting
    // state would have to end it by other means.
    if (!reply.succeeded() || !read(reply.json, found)) return;
    // The level comes from the caller, and is set after `read` so that nothing in the reply can
    // replace it. It is raised to at least 1: a level of 0 becomes 1, and 7 stays 7.
    found.level = std::max(level, 1);
    on_found(std::move(found));
  });
}

Ring own_castle(Game& game, const TapData& castle) {
  // Only the info action needs the castle, and it keeps a copy. The home button recalls the
  // selected army, as `send_home` names none.
  return {
      .origin = castle.pos,
      .buttons = {
          {.name = "salute", .stem = "btn_salute", .slot = ring_slot::top, .action = [&game] { fire_salute(game); }},
          {.name = "info",
           .stem = "btn_info",
           .slot = ring_slot::left,
           .action = [&game, castle] { show_own_castle(game, castle); }},
          {.name = "home", .stem = "btn_home", .slot = ring_slot::right, .action = [&game] { send_home(game); }},
          {.name = "my_castle",
           .stem = "btn_my_castle",
           .slot = ring_slot::bottom,
           .action = [&game] { game.SCENES.get<svcDownPanel>().inTown(); }},
      }};
}

Ring foreign_castle(Game& game, const TapData& castle) {
  // Attack is offered on allied castles as well and refused in `attack_castle`, while reinforce is
  // hidden unless the castle is allied. Scouting and info take the owner's id, the two orders take
  // the castle's.
  return {.origin = castle.pos,
          .buttons = {
              {.name = "attack",
               .stem = "btn_attack",
               .slot = ring_slot::top,
               .side = 0.47,
               .action = [&game, castle] { attack_castle(game, castle); }},
              {.name = "scouting",
               .stem = "btn_scouting",
               .slot = ring_slot::left,
               .action = [&game, castle] { game.menuWORLD.show_info_castle(castle.owner, castle.level); }},
              {.name = "info",
               .stem = "btn_info",
               .slot = ring_slot::bottom,
               .action = [&game, owner = castle.owner] { game.SCENES.get<svcPlayer>().get_scene(owner); }},
              {.name = "reinforce",
               .stem = "btn_reinforce",
               .normal_ending = ".png",
               .slot = ring_slot::right,
               .shown = is_allied(game, castle.alliance),
               .action = [&game, id = castle.id] { reinforce(game, id); }},
          }};
}

}  // namespace brisolt::rings
