/*
 * Opens screens from the bottom panel once their data has come from the server. Each door raises
 * the loading overlay, sends its request and leaves the rest to callbacks. The alliance door can
 * take three requests in a row: the player's own alliance, then the top list, then a search, with
 * the overlay up throughout.
 */
#include "panels/bottom/doors.h"

#include "alliance/rules/alliance_card.h"
#include "alliance/svc_alliance_main.h"
#include "alliance/svc_alliance_select.h"
#include "chat/svc_mails.h"
#include "core/game.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/state/config.h"
#include "core/svc_loader.h"
#include "economy/rewards/svc_event_center.h"
#include "economy/svc_items.h"
#include "ui/kit/toast.h"

namespace brisolt {
namespace {

using Alliances = std::vector<Alliance>;

constexpr int alliances_per_search = 30;

svcLoader& loader(Game& game) { return game.SCENES.get<svcLoader>(); }

// Both listing requests fail through here, because the overlay raised by open_alliance is still up
// at either step.
void fail_listing(Game& game, const Reply& reply) {
  loader(game).mini_load_hide();
  toast_failure(game, reply, "create_alliance14");
}

// The search callback holds its own copy of the top list, since the caller's list is gone by the
// time the reply comes.
void open_alliance_list(Game& game, const Alliances& top) {
  Request search = game.cgi.clan.find;
  search.body["perPage"] = alliances_per_search;
  search.body["name"] = "";
  game.api.cgi_perform(search, [&game, top](const Reply& reply) {
    if (!reply.succeeded()) return fail_listing(game, reply);
    // The top alliances lead and the found ones follow: 3 at the top and 30 found make a list of
    // 33.
    Alliances list = top;
    std::ranges::copy(reply.value<Alliances>("clans"), std::back_inserter(list));
    // The list may be open already, and then it does not open again to take the overlay down.
    loader(game).mini_load_hide();
    game.SCENES.show(&svcAllianceSelect::create, {.list = std::move(list)});
  });
}

void list_alliances(Game& game) {
  game.api.cgi_perform(game.cgi.clan.top, [&game](const Reply& reply) {
    if (!reply.succeeded()) return fail_listing(game, reply);
    open_alliance_list(game, reply.value<Alliances>("top"));
  });
}

}  // namespace

void open_mails(Game& game) {
  loader(game).mini_load_show();
  game.api.update_dialogs({.success =
                               [&game] {
                                 loader(game).mini_load_hide();
                                 game.SCENES.show<svcMails>();
                               },
                           .failed = [&game] { loader(game).mini_load_hide(); }});
}

void open_items(Game& game) {
  loader(game).mini_load_show();
  game.api.cgi_perform(game.cgi.users.get_inventory, [&game](const Reply& reply) {
    // Taken down before the reply is checked, so that success and failure both clear it.
    loader(game).mini_load_hide();
    if (!reply.succeeded()) return toast_failure(game, reply);
    // The new items are in the config and saved before the screen opens.
    game.CONFIG.items.update(reply.json["items"]);
    game.DATA.save();
    game.SCENES.show<svcItems>();
  });
}

void open_alliance(Game& game) {
  loader(game).mini_load_show();
  game.api.cgi_perform(game.cgi.clan.myinfo, [&game](const Reply& reply) {
    // Only a reply that is not ok brings a message here; any unsuccessful reply takes the overlay
    // down and ends the attempt.
    if (!reply.ok()) toast_error(game, "connect");
    if (!reply.succeeded()) return loader(game).mini_load_hide();

    Config& config = game.CONFIG;
    config.alliance = reply.value<Alliance>("clan");
    config.user_info.profile.alliance = config.alliance.id;
    // An id of 0 or less stands for no alliance. The overlay is left up on this path, and the
    // listing takes it down.
    if (config.alliance.id <= 0) return list_alliances(game);
    // So may the card.
    loader(game).mini_load_hide();
    game.SCENES.show(&svcAllianceMain::create, own_card(config));
  });
}

void open_special_tasks(Game& game) {
  loader(game).mini_load_show();
  auto& tasks = game.SCENES.get<svcEventCenter>();
  // The tab is chosen before the tasks are requested.
  tasks.select_tab = svcEventCenter::Tab::special;
  tasks.set_tasks_server({.tasks = svcEventCenter::Tab::daily, .show_services = true},
                         {.failed = [&game] { loader(game).mini_load_hide(); }});
}

}  // namespace brisolt
