/*
 * Decides whether the market button or the collect button shows. It asks the server when the
 * purchase ends, runs the panel's timer until then, and swaps the buttons when it fires.
 * Collecting clears the state and asks again, which starts the next round.
 */
#include "panels/bottom/delivery_watch.h"

#include <algorithm>

#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/state/config.h"
#include "panels/bottom/main_buttons.h"
#include "panels/svc_res.h"
#include "ui/kit/toast.h"
#include "ui/svc_sound.h"

namespace brisolt {

DeliveryWatch::DeliveryWatch(Game& owner, MainButtons& buttons, Timer& arrival)
    : Component(owner), buttons_(buttons), arrival_(arrival) {}

void DeliveryWatch::check_buy() {
  show_button();
  // A running timer already stands for a known delivery, so the server is not asked again.
  if (arrival_.running()) return;
  game.api.cgi_perform(game.cgi.users.get_market_price,
                       scope.lifetime().guard([this](const Reply& reply) { watch(reply); }));
}

void DeliveryWatch::collect() {
  // Only this part is guarded by the component's lifetime. The collected resources are stored and
  // shown even if the component has gone.
  const auto collected = scope.lifetime().guard([this] {
    // Cleared first, because check_buy draws the button from it at once.
    is_buy_market_ = false;
    check_buy();
  });
  game.api.cgi_perform(game.cgi.users.get_market_res, [&game = game, collected](const Reply& reply) {
    if (!reply.succeeded()) return toast_failure(game, reply, "market2");
    game.sound.play({.file = "kassa.mp3"});
    reply.read("resources", game.CONFIG.res);
    game.SCENES.get<svcRes>().update(game.CONFIG.res);
    collected();
  });
}

void DeliveryWatch::watch(const Reply& prices) {
  if (!prices.succeeded()) return toast_failure(game, prices, "market");
  const auto end = read_as<Seconds>(prices.json["purchase"]["endTime"]);
  if (!end || *end > game.now()) {
    // Goods that waited have been collected in the market's own window.
    is_buy_market_ = false;
    show_button();
  }
  if (!end) return;

  // One second more, so that the server agrees that the goods are there.
  const Seconds wait = std::max<Seconds>(*end - game.now(), 0) + 1;
  arrival_.cancel();
  // An end 10 seconds ahead gives 11000 ms; one already past gives 1000 ms.
  arrival_ = scope.after(wait * 1000, [this] {
    is_buy_market_ = true;
    show_button();
  });
}

void DeliveryWatch::show_button() {
  if (is_buy_market_) return buttons_.swap_in(MainButton::market_get, MainButton::market);
  buttons_.swap_in(MainButton::market, MainButton::market_get);
}

}  // namespace brisolt
