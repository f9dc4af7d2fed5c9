/*
 * Holds the orders and checks that several rings share. The orders to armies are sent without
 * waiting for an answer, while spending an item waits for the server before anything local
 * changes.
 */
#include "world/armies/rings/ring_actions.h"

#include <utility>

#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/net/lib_sockets.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/state/config.h"
#include "data/db_items.h"
#include "economy/rewards/lib_logs.h"
#include "economy/svc_store.h"
#include "ui/kit/toast.h"
#include "ui/svc_sound.h"

namespace brisolt::rings {

bool is_allied(const Game& game, Id alliance) {
  return alliance != 0 && alliance == game.CONFIG.user_info.profile.alliance;
}

void attack(Game& game, Id target) { game.sockets.client.moveToAttack({.attack = target, .no_msg = true}); }

void send_home(Game& game) {
  game.sockets.client.moveToHome();
  game.sound.play({.file = "emotion/horn.mp3"});
}

void spend_item(Game& game, ItemId item, FormFields body, Action on_spent) {
  Request request = game.cgi.users.useItem;
  request.body = std::move(body);
  // Written after `body` has been moved in, which would otherwise wipe it out. It also replaces
  // any "id" that the caller put there.
  request.body["id"] = item;
  game.api.cgi_perform(request, [&game, item, on_spent = std::move(on_spent)](const Reply& reply) {
    // After a failure the stock is left alone and `on_spent` is not called.
    if (!reply.succeeded()) return toast_failure(game, reply, "using");
    game.LOG.dispatch({.action = "items", .result = "use", .target = db_items().of(item)});
    // The stock is updated before `on_spent` runs, so a callback that saves the data or reads the
    // stock meets the new counts.
    game.CONFIG.items.update(reply.json["items"]);
    call(on_spent);
  });
}

void open_item_store(Game& game) { show_store(game, svcStore::Tab::items); }

}  // namespace brisolt::rings
