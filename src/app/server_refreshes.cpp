/*
 * Fetches parts of the player's state from the server and runs the orders that use up items. Each
 * method sends a request through cgi_perform and does its work later, in the reply's callback,
 * where the answer is written to game.CONFIG and shown on the panels concerned. The loading
 * methods take a LoadStep and report to it whether they succeeded, so a caller can chain them. The
 * morale potion has a path of its own: army_boost uses one in stock or offers to buy one, and a
 * purchase leads on to its use.
 */
#include "core/game.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/state/config.h"
#include "core/state/reference.h"
#include "data/texts.h"
#include "panels/svc_down_panel.h"
#include "panels/svc_res.h"
#include "ui/boxes/svc_message.h"
#include "ui/boxes/svc_notice.h"
#include "ui/kit/toast.h"
#include "ui/svc_sound.h"
#include "world/view/svc_world.h"

namespace brisolt {
namespace {

// One id for stock, price, purchase and use, so all four speak of the same item.
constexpr ItemId morale_potion = 30;

/// The VIP bonuses all end with the VIP period, which the server sends as a bonus of its own.
void fold_vip(Bonuses& bonuses) {
  // The end of the period travels in the key field of the entry named vip. Without a positive end
  // the bonuses stay as they came.
  const Millis end = bonuses.of("vip").key;
  if (end <= 0) return;
  for (auto& [name, bonus] : bonuses) {
    // Every name that contains vip gets the common end. The vip entry itself matches too, and is
    // dropped after the loop because it only carried the date.
    if (name.find("vip") != std::string::npos) bonus.key = end;
  }
  bonuses.erase("vip");
}

// The message comes first, then the step's failed callback, so whoever waits for the step hears of
// a failure as well.
void fail(Game& game, const Reply& reply, std::string_view text, const LoadStep& step) {
  toast_failure(game, reply, text);
  call(step.failed);
}

// Fills in a copy of the useItem request, so the shared one in game.cgi keeps no target or id from
// an earlier use.
Request item_use(const Game& game, Id item, const WireValue& target) {
  Request request = game.cgi.users.useItem;
  request.body["target"] = target;
  request.body["id"] = item;
  return request;
}

}  // namespace

void libAPI::update_bonuses(const LoadStep& step) {
  cgi_perform(game.cgi.users.get_bonuses, [this, step](const Reply& reply) {
    if (!reply.succeeded()) return fail(game, reply, "active_art", step);
    game.CONFIG.bonus = reply.value<Bonuses>("bonus");
    // Folded before the success callback, which may already read the bonuses.
    fold_vip(game.CONFIG.bonus);
    call(step.success);
    game.DATA.save();
  });
}

void libAPI::load_markers(const LoadStep& step) {
  cgi_perform(game.cgi.marker.get, [this, step](const Reply& reply) {
    if (!reply.succeeded()) return fail(game, reply, "error_get_markers", step);
    game.CONFIG.markers = reply.value<Markers>("markers");
    call(step.success);
  });
}

void libAPI::update_vip(const LoadStep& step) {
  cgi_perform(game.cgi.vip.get_vip_info, [this, step](const Reply& reply) {
    if (!reply.succeeded()) return fail(game, reply, "error_get_vip_info", step);
    game.CONFIG.vip_info = reply.value<VipInfo>("vip");
    call(step.success);
  });
}

void libAPI::update_dialogs(const LoadStep& step) {
  cgi_perform(game.cgi.mails.get_premail, [this, step](const Reply& reply) {
    if (!reply.ok()) return fail(game, reply, "connect", step);
    read(reply.json, game.CONFIG.prm_dialogs);
    // The counter is touched only when the panel is on screen and the reply has an unread field.
    // The dialogs themselves are stored either way.
    if (auto& panel = game.SCENES.get<svcDownPanel>(); panel.showed() && reply.json["unread"]) {
      panel.updateUnread(game.CONFIG.prm_dialogs.unread.total());
    }
    call(step.success);
  });
}

void libAPI::collect_backpage(Id army) {
  Request request = game.cgi.units.resetBackPack;
  // The army's id goes into the address of the request, not into its body.
  request.url = army;
  cgi_perform(request, [this](const Reply& reply) {
    if (!reply.succeeded()) return toast_failure(game, reply, "army_backpack");
    const auto resources = reply.get<Resources>("resources");
    // A reply that succeeded without resources changes nothing, neither the stock nor the panel.
    if (!resources) return;

    // Has to run before the stock is overwritten below, or nothing would ever be greater. With 100
    // wood held and 150 in the reply the sound plays; with 100 or 90 it does not, unless another
    // resource grew.
    const bool richer =
        std::ranges::any_of(game.CONFIG.res, [&](const auto& held) { return resources->of(held.first) > held.second; });
    if (richer) game.sound.play({.file = "came_to_town.mp3"});
    game.CONFIG.res = *resources;
    game.SCENES.get<svcRes>().update(*resources);
  });
}

void libAPI::use_item(Id item, const WireValue& target) {
  cgi_perform(item_use(game, item, target), [this](const Reply& reply) {
    if (!reply.ok()) return toast_error(game, "connect");
    // Only an explicit 0 is a refusal. If the field is absent, the comparison with an empty
    // optional is false and the items are updated.
    if (reply.get<int>("success") == 0) {
      toast(game, game.TEXTS("gui.use_item_error_1.2"));
    } else {
      game.CONFIG.items.update(reply.json["items"]);
    }
    game.DATA.save();
  });
}

void libAPI::army_boost() {
  // A potion in stock is used at once, without a question. The price box appears only when there
  // is none.
  if (game.CONFIG.items.items.of(morale_potion) > 0) return use_morale_potion();

  const Amount price = game.REFERENCE.items.of(morale_potion).price.ruby;
  game.SCENES.show(&svcMessage::price, {.title = game.TEXTS("heal.msg1.1"),
                                        .text = game.TEXTS("heal.msg1.2"),
                                        .align = Align::left,
                                        .price = {.text = game.TEXTS("gui.buy_gold_1.4") + std::to_string(price),
                                                  .img = "raw/ruby.png",
                                                  .scale = _H * 0.0003},
                                        .btn = {{"yes", game.TEXTS("heal.msg1.3"), [this] { buy_morale_potion(); }},
                                                {"no", game.TEXTS("heal.msg1.4")}}});
}

void libAPI::buy_morale_potion() {
  Request request = game.cgi.users.buy;
  request.body = {{"item", morale_potion}, {"count", 1}};
  cgi_perform(request, [this](const Reply& reply) {
    if (!reply.succeeded()) return toast_failure(game, reply, "use_potion2");
    // The reply carries both what is left of the resources and the new item stock. Both are taken
    // over before the potion is used, so the purchase stands even if the use is refused.
    game.SCENES.get<svcRes>().update(reply.value<Resources>("resources"));
    game.CONFIG.items.update(reply.json["items"]);
    use_morale_potion();
  });
}

void libAPI::use_morale_potion() {
  // The selection is read anew here, since after a purchase some time has passed. With no army
  // selected no request is sent and the potion stays in stock.
  const Army* army = game.CONFIG.arms.selected();
  if (!army) return toast_error(game, "use_potion");

  // The id is read while the request is built, so the callback does not depend on the army
  // pointer.
  cgi_perform(item_use(game, morale_potion, army->id), [this](const Reply& reply) {
    if (!reply.ok()) return toast_error(game, "connect");
    if (reply.get<int>("success") == 0) {
      toast_error(game, "use_potion");
    } else {
      game.CONFIG.items.update(reply.json["items"]);
      game.SCENES.show(&svcNotice::complete,
                       {.msg = game.TEXTS("heal.cmp1"), .icon = "items/potion_morale.png", .block = true});
      game.SCENES.get<svcWorld>().stop_tracking();
    }
    game.DATA.save();
  });
}

}  // namespace brisolt
