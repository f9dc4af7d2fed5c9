/*
 * Dispatches messages from the server's socket to handlers by their action name, and implements
 * those for resources, alliance, alarms, buildings, levels and mail. Some messages carry their
 * data and are applied directly. Others only say that something changed, and the handler then asks
 * for the new state over HTTP. Such requests go through a MergedRefresh member for each subject,
 * whose ticket is handed along to the code that does the work. Screens are checked for being shown
 * when the data arrives, not when it was asked for.
 */
#include "core/socket_handlers.h"

#include <variant>

#include "chat/svc_chat_user_list.h"
#include "chat/svc_list_chats.h"
#include "chat/svc_mails.h"
#include "chat/svc_new_chat.h"
#include "chat/svc_private_chat.h"
#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "economy/rewards/svc_gift_level.h"
#include "panels/svc_down_panel.h"
#include "panels/svc_res.h"
#include "panels/svc_system_messages.h"
#include "town/lib_town.h"
#include "ui/boxes/svc_tips_new_msg.h"
#include "ui/kit/toast.h"

namespace brisolt {

/// The server also answers most commands under their own names. Where those are not listed here they mean nothing.
void SocketHandlers::handle(const Reply& message) {
  using Self = SocketHandlers;
  using Plain = void (Self::*)();
  using Reading = void (Self::*)(const Reply&);
  // Built once, on the first message. Handlers that need the message and those that only need the
  // signal share the table, and the variant remembers which kind each is. Names must match the
  // action exactly, and several may lead to one handler, as the four battle names do. The keys are
  // views, so they have to point to text that lives on, as literals do.
  static const std::map<std::string_view, std::variant<Plain, Reading>> handlers{
      {"ARMY_IN_CITY", &Self::ARMY_IN_CITY},
      {"alarm_army", &Self::alarm_army},
      {"alarm_city", &Self::alarm_city},
      {"army_cs", &Self::army_cs},
      {"army_limit", &Self::army_limit},
      {"battle", &Self::battle},
      {"battle_at_city", &Self::battle},
      {"battle_at_city_reinforce", &Self::battle},
      {"battle_at_mine", &Self::battle},
      {"castle_teleport", &Self::castle_teleport},
      {"change_alliance", &Self::refresh_alliance},
      {"emotion", &Self::emotion},
      {"gathering", &Self::gathering},
      {"getArmy", &Self::getArmy},
      {"get_by_name_list", &Self::get_by_name_list},
      {"hange_right_in_alliance", &Self::refresh_alliance},
      {"lair_loot", &Self::lair_loot},
      {"lost_wounded", &Self::lost_wounded},
      {"mine_time", &Self::mine_time},
      {"moveToHome", &Self::moveToHome},
      {"new_army_user", &Self::new_army_user},
      {"new_sys_msg", &Self::new_sys_msg},
      {"new_user_lvl", &Self::new_user_lvl},
      {"newmail", &Self::newmail},
      {"scout_msg", &Self::scout_msg},
      {"system_message", &Self::system_message},
      {"throne_msg", &Self::throne_msg},
      {"tick", &Self::tick},
      {"update_builds", &Self::update_builds},
      {"update_pwr", &Self::update_pwr},
      {"update_reports", &Self::update_reports},
      {"update_rss", &Self::update_rss},
      {"update_scout", &Self::update_scout},
  };

  const auto found = handlers.find(message.value<std::string>("action"));
  if (found == handlers.end()) return;
  // get_if gives a pointer to the stored member pointer, hence the two stars.
  if (const auto* plain = std::get_if<Plain>(&found->second)) return (this->**plain)();
  (this->*std::get<Reading>(found->second))(message);
}

void SocketHandlers::update_rss() {
  rss_.ask([this](const MergedRefresh::Ticket& ticket) {
    // The callback never reads the ticket. It captures it so that a copy lives until the reply has
    // been dealt with; the other refreshes below do the same.
    game.api.cgi_perform(game.cgi.users.get_rss, [this, ticket](const Reply& reply) {
      if (!reply.succeeded()) return toast_failure(game, reply);
      game.SCENES.get<svcRes>().update(reply.value<Resources>("resources"));
    });
  });
}

void SocketHandlers::refresh_alliance() {
  alliance_.ask([this](const MergedRefresh::Ticket& ticket) { read_alliance(ticket); });
}

// A failed reply is passed over without a message and leaves the old alliance and its screens as
// they are.
void SocketHandlers::read_alliance(const MergedRefresh::Ticket& ticket) {
  game.api.cgi_perform(game.cgi.clan.myinfo, [this, ticket](const Reply& reply) {
    if (!reply.succeeded()) return;
    for (const Scene key : {Scene::ALLIANCE_MAIN, Scene::ALLIANCE_SETTINGS, Scene::ALLIANCE_MEMBERS,
                            Scene::ALLIANCE_CREATE, Scene::ALLIANCE_SELECT, Scene::ALLIANCE_RAITING}) {
      // These screens were built from the former membership or rights, so they are closed before
      // the new data is stored.
      if (game.SCENES.is_showed(key)) game.SCENES.hide(key);
    }
    game.CONFIG.alliance = reply.value<Alliance>("clan");
    game.CONFIG.user_info.profile.alliance = game.CONFIG.alliance.id;
    // An id of 0 means that the player is in no alliance. Only then is the alliance room emptied
    // and the chat switched to the main room.
    if (game.CONFIG.alliance.id != 0) return;
    game.chat.clear(ChatRoom::alliance);
    game.chat.callback_button(ChatRoom::main);
  });
}

void SocketHandlers::alarm_army() { game.SCENES.get<svcRes>().alarm_army_func(); }

// An attack on the city raises the army alarm as well, and then the one on the lower panel.
void SocketHandlers::alarm_city() {
  alarm_army();
  game.SCENES.get<svcDownPanel>().alarm_city_func();
}

void SocketHandlers::update_pwr() {
  power_.ask([this](const MergedRefresh::Ticket& ticket) {
    game.api.cgi_perform(game.cgi.users.power_get, [this, ticket](const Reply& reply) {
      if (!reply.succeeded()) return toast_failure(game, reply, "error_power_get");
      auto& panel = game.SCENES.get<svcRes>();
      // The reply may lack the figure and the panel may not have its power display yet; either way
      // there is nothing to update.
      if (const auto power = reply.get<Amount>("power"); power && panel.power) panel.update_power(*power);
    });
  });
}

void SocketHandlers::throne_msg(const Reply& message) {
  if (auto& panel = game.SCENES.get<svcRes>(); panel.showed()) panel.throne_msg(message);
}

// Takes the ticket by value, so that it can be moved on to check_read_reward.
void SocketHandlers::new_sys_msg() {
  rewards_.ask(
      [this](MergedRefresh::Ticket ticket) { game.SCENES.get<svcDownPanel>().check_read_reward(std::move(ticket)); });
}

void SocketHandlers::system_message(const Reply& message) {
  if (message.json["message"]) game.SM.new_(message);
}

void SocketHandlers::update_builds() {
  builds_.ask([this](const MergedRefresh::Ticket& ticket) {
    for (const auto& [id, building] : game.CONFIG.buildings) {
      // Only buildings with work in progress are asked about, and each of them gets the same
      // ticket. With none running, no request goes out.
      if (building.is_running()) game.libTOWN.actual_build(building.slot, ticket);
    }
  });
}

// The gift for a level is found by adding the level to a fixed base, so level 7 asks for
// gift_id_base + 7. A message without a level asks for nothing.
void SocketHandlers::new_user_lvl(const Reply& message) {
  if (const auto level = message.get<std::int16_t>("level"))
    game.GIFT_LEVEL.get_gift(svcGiftLevel::gift_id_base + *level);
}

// Tries the places where the player could see the mail, nearest first. If the conversation with
// this id is open, it alone is refreshed, and neither the lists nor the tip are touched.
void SocketHandlers::newmail(const Reply& message) {
  if (!message.succeeded()) return;
  auto& dialog = game.SCENES.get<svcPrivateChat>();
  if (dialog.showed() && dialog.CompareID(message.value<Id>("id"))) return dialog.UpdateMsgFromServer();

  auto& dialogs = game.SCENES.get<svcListChats>();
  auto& hub = game.SCENES.get<svcMails>();
  dialogs_.ask([this, &dialogs, &hub](const MergedRefresh::Ticket& ticket) {
    game.api.update_dialogs({.success = [&dialogs, &hub, ticket] {
      // The player may have changed screens while the request ran, so what is open is looked up
      // again here. The list goes before the hub, and only one of them is redrawn.
      if (dialogs.showed()) return dialogs.UpdateListChats();
      if (hub.showed()) hub.refresh();
    }});
  });
  // Decided at once, without waiting for the refresh: the tip is for a player who has neither list
  // open.
  if (!dialogs.showed() && !hub.showed()) {
    game.TIPS_NEW_MSG.show(game.TEXTS("mails.alarm") + " " + message.value<std::string>("name"));
  }
}

void SocketHandlers::get_by_name_list(const Reply& message) {
  // Both parts are taken out first and tested below, so the list opens only if the reply succeeded
  // and has the users as well as the position.
  const svcChatUserList::Params list{.users = message.json["online"], .position = message.json["position"]};
  if (message.succeeded() && list.users && list.position) game.SCENES.show<svcChatUserList>(list);
}

}  // namespace brisolt
