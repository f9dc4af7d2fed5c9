/*
 * Builds the table of HTTP request templates when a libCgiApi is constructed, then answers lookups
 * by name. The constructor runs the define functions one after another; each hands the object's
 * own Request members to a Registrar, which fills them and appends their addresses to one shared
 * list. Settings that differ from the defaults in Request are put on the members after that. find
 * and group search the list alone, so a member that was never registered cannot be reached through
 * them.
 */
#include "core/protocol/lib_cgi_api.h"

#include <algorithm>
#include <iterator>

namespace brisolt {
namespace {

/// Fills templates and keeps the list of them.
struct Registrar {
  // Belongs to the libCgiApi under construction and holds pointers into that same object. A copied
  // object would carry a list that points at the first one, which the deleted copy operations rule
  // out.
  std::vector<const Request*>& all;
  // Ends in a dot, as in "clan.", because post adds none. Without it create would be named
  // "clancreate", and group("clan") would miss it.
  std::string group;

  // Leaves type, sender, url and the flags alone, so POST comes from the default in Request. The
  // fields land in a map and are sorted by key whatever order they are written in: os, login,
  // password becomes login, os, password.
  void post(Request& request, std::string_view key, std::string_view uri, FormFields body = {}) const {
    request.name = group + std::string(key);
    request.uri = uri;
    request.body = std::move(body);
    // Stores the address, not a copy, so a flag set on the member after this call still shows
    // through all() and find().
    all.push_back(&request);
  }

  void get(Request& request, std::string_view key, std::string_view uri) const {
    post(request, key, uri);
    // Set after post, which does not touch type. The body stays empty, since get takes no fields.
    request.type = Method::GET;
  }
};

// Runs with an empty group, so these names are bare, as in find("login"), and group() returns none
// of them because they hold no dot.
void define_ungrouped(libCgiApi& cgi, Registrar& table) {
  table.get(cgi.server, "server", "auth/server");
  // The 0 becomes the text "0": an int literal matches WireValue's integral constructor exactly,
  // so it is not taken for a null const char*.
  table.post(cgi.user, "user", "user/register",
             {{"os", ""}, {"login", ""}, {"password", ""}, {"email", ""}, {"avatar", ""}, {"status", 0}, {"imei", ""}});
  table.post(cgi.login, "login", "auth/login", {{"login", ""}, {"password", ""}});
  table.post(cgi.login_google, "login_google", "auth/login_google", {{"login", ""}, {"imei", ""}, {"os", ""}});
  table.post(cgi.reg_google, "reg_google", "user/reg_google", {{"login", ""}, {"imei", ""}, {"os", ""}});
  table.post(cgi.check_bind, "check_bind", "user/check_bind", {{"mail", ""}});
  table.post(cgi.bind_google, "bind_google", "user/bind_google", {{"mail", ""}, {"login", ""}});
  table.get(cgi.logout, "logout", "auth/logout");
  table.post(cgi.recovery, "recovery", "auth/password/recovery", {{"email", ""}});
  // Already whole although it ends in a slash: with no_mobile and is_short set below, path() gives
  // just "/".
  table.post(cgi.timestamp, "timestamp", "/");
  table.get(cgi.game_events, "game_events", "events/list");
  // On a copy, extend_uri("7") turns this into "events/info/7". path() then gives
  // "/api/mobile/events/info/7/", with the empty url after the last slash.
  table.get(cgi.game_event_info, "game_event_info", "events/info/");
  table.post(cgi.resp_nps, "resp_nps", "tutorial/opponents", {{"option", 0}});
  // template is a C++ keyword, hence the underscore on the member; the key has none, so find takes
  // "template".
  table.post(cgi.template_, "template", "path1/path2", {{"field", 0}});

  // Requests not named on this line or the next keep Sender::player, login and bind_google among
  // them.
  cgi.server.sender = cgi.login_google.sender = cgi.reg_google.sender = Request::Sender::device;
  cgi.user.sender = cgi.timestamp.sender = Request::Sender::nobody;
  // Without is_short, path() appends a slash and url even when url is empty, so server would end
  // as "auth/server/". login_google and reg_google are not listed, and theirs does end that way.
  cgi.server.is_short = cgi.user.is_short = cgi.login.is_short = cgi.timestamp.is_short = true;
  cgi.timestamp.no_mobile = true;
  cgi.template_.url = 0;
}

void define_city(libCgiApi& cgi, Registrar& table) {
  // Must be a reference: with a plain auto the Registrar would fill a local copy and store
  // addresses that dangle once this function returns.
  auto& city = cgi.city;
  table.group = "city.";
  table.post(city.create, "create", "user/city/create");
  table.post(city.upgrade, "upgrade", "user/city/upgrade");
}

void define_chat(libCgiApi& cgi, Registrar& table) {
  auto& chat = cgi.chat;
  table.group = "chat.";
  table.post(chat.get_report, "get_report", "user/message");
  table.post(chat.send_main, "send_main", "chat/send_main");
  table.post(chat.send_alliance, "send_alliance", "chat/send_alliance");
  table.post(chat.get_main, "get_main", "chat/get_main");
  table.post(chat.get_alliance, "get_alliance", "chat/get_alliance");
  table.post(chat.get_main_last, "get_main_last", "chat/get_main_last");
  table.post(chat.get_alliance_last, "get_alliance_last", "chat/get_alliance_last");
  // get_report is not short, so its path ends in this segment, "/api/mobile/user/message/0", until
  // a caller sets another.
  chat.get_report.url = 0;
  // get_report is left out, since is_short would drop its url segment. A live chat request added
  // later needs an entry here, or its path gets a trailing slash.
  for (Request* live : {&chat.send_main, &chat.send_alliance, &chat.get_main, &chat.get_alliance, &chat.get_main_last,
                        &chat.get_alliance_last}) {
    live->is_short = true;
  }
}

// Keys and paths are independent: find goes by "users.skill_normalize2", while the wire carries
// "skills/get". Changing a path leaves lookups alone; changing a key breaks them.
void define_users(libCgiApi& cgi, Registrar& table) {
  auto& users = cgi.users;
  table.group = "users.";
  table.post(users.buy, "buy", "store/item", {{"item", 0}, {"count", 1}});
  table.post(users.buy_gold, "buy_gold", "store/gold");
  table.post(users.buy_market, "buy_market", "market/buy", {{"quantity", 0}});
  table.post(users.buy_skin, "buy_skin", "store/skin");
  table.post(users.buyThings, "buyThings", "store/thing", {{"thing", 0}, {"count", 1}});
  table.post(users.craftThings, "craftThings", "things/craft", {{"thing", 0}});
  table.post(users.destroyThings, "destroyThings", "things/destroy", {{"thing", 0}});
  table.get(users.exploring, "exploring", "user/exploring");
  table.post(users.feedback, "feedback", "user/feedback", {{"message", ""}, {"mail", ""}, {"name", ""}});
  table.get(users.get_bonuses, "get_bonuses", "user/bonuses");
  table.get(users.get_castle_statistic, "get_castle_statistic", "statistic/castle");
  table.get(users.get_damage_statistic, "get_damage_statistic", "statistic/damage");
  table.get(users.get_events, "get_events", "user/events");
  table.get(users.get_global_map_mine, "get_global_map_mine", "map/mines");
  table.get(users.get_info_halloween, "get_info_halloween", "halloween/info");
  table.get(users.get_info_user, "get_info_user", "statistic/user");
  // A POST despite its key. The get_ prefix does not settle the method in this table; the
  // Registrar call does.
  table.post(users.get_inventory, "get_inventory", "items/list");
  table.post(users.get_market_price, "get_market_price", "market/prices");
  table.post(users.get_market_res, "get_market_res", "market/collect");
  table.get(users.get_mine_info, "get_mine_info", "user/mines");
  table.post(users.get_reward_halloween, "get_reward_halloween", "halloween/reward");
  table.post(users.get_reward_spring, "get_reward_spring", "spring/reward");
  table.get(users.get_rss, "get_rss", "user/resources");
  table.post(users.get_ruby_ads, "get_ruby_ads", "user/ads_reward");
  table.get(users.get_tutorial, "get_tutorial", "tutorial/get");
  table.get(users.getArmies, "getArmies", "army/list");
  table.get(users.getInfoEnemyProfile, "getInfoEnemyProfile", "profile/other");
  table.get(users.getInfoProfile, "getInfoProfile", "profile/own");
  table.post(users.open_chest, "open_chest", "items/open_chest", {{"typeChest", 0}, {"result", false}});
  table.get(users.power_get, "power_get", "user/power");
  table.post(users.removeFromSlot, "removeFromSlot", "things/take_off", {{"slot", 0}});
  table.post(users.sell_market, "sell_market", "market/sell", {{"quantity", 0}});
  table.post(users.set_mix_halloween, "set_mix_halloween", "halloween/mix");
  table.post(users.set_name, "set_name", "profile/name");
  table.post(users.set_skin, "set_skin", "profile/skin");
  table.post(users.set_tutorial, "set_tutorial", "tutorial/set");
  table.post(users.skill_add, "skill_add", "skills/add", {{"name", ""}});
  table.post(users.skill_add2, "skill_add2", "skills/add2", {{"name", ""}});
  table.get(users.skill_normalize2, "skill_normalize2", "skills/get");
  table.post(users.skill_reset2, "skill_reset2", "skills/reset");
  table.post(users.toSlot, "toSlot", "things/put_on", {{"slot", 0}, {"idThing", 0}});
  table.post(users.useItem, "useItem", "items/use", {{"target", 0}, {"id", 0}});
  table.post(users.useItemEvent03, "useItemEvent03", "items/drop", {{"target", 0}, {"id", 0}});
}

void define_clan(libCgiApi& cgi, Registrar& table) {
  auto& clan = cgi.clan;
  table.group = "clan.";
  table.post(clan.accept_request, "accept_request", "clan/accept_request", {{"idClan", 0}});
  table.post(clan.change_flag, "change_flag", "clan/change_flag");
  table.post(clan.change_motto, "change_motto", "clan/change_motto", {{"motto", ""}});
  table.post(clan.change_tax, "change_tax", "clan/change_tax", {{"tax", 0}});
  table.post(clan.create, "create", "clan/create", {{"flag", ""}, {"motto", ""}, {"alias", ""}});
  table.post(clan.exclude, "exclude", "clan/exclude", {{"idClan", 0}});
  table.post(clan.find, "find", "clan/find", {{"perPage", 30}, {"name", ""}});
  table.get(clan.get_battle_log, "get_battle_log", "clan/battle_log");
  table.get(clan.get_config_don, "get_config_don", "clan/science/donation_cost");
  table.get(clan.get_config_learn, "get_config_learn", "clan/science/cost/");
  table.get(clan.get_info, "get_info", "clan/science/donations");
  // The field is clan_id here but idClan in the requests around it. Body keys are plain strings,
  // so a mix-up compiles and merely adds a second field.
  table.post(clan.get_science_info, "get_science_info", "clan/science/info", {{"clan_id", 0}});
  table.get(clan.get_science_store, "get_science_store", "clan/store/list");
  table.get(clan.info, "info", "clan/info");
  table.post(clan.leave, "leave", "clan/leave");
  table.get(clan.list, "list", "clan/members");
  table.get(clan.list_request, "list_request", "clan/requests");
  table.get(clan.logs, "logs", "clan/logs");
  table.post(clan.move_gold, "move_gold", "clan/move_gold", {{"gold", 0}});
  table.get(clan.myinfo, "myinfo", "clan/myinfo");
  table.post(clan.open, "open", "clan/open");
  table.post(clan.reject_request, "reject_request", "clan/reject_request", {{"idClan", 0}});
  table.post(clan.send_request, "send_request", "clan/send_request");
  // This, set_learn and store_buy wait for a segment: 12 turns store_buy into "clan/store/buy/12".
  table.post(clan.set_donate, "set_donate", "clan/science/donate/");
  table.post(clan.set_learn, "set_learn", "clan/science/learn/");
  table.post(clan.set_rights, "set_rights", "clan/set_rights", {{"permission", 0}, {"idClan", 0}});
  table.post(clan.store_buy, "store_buy", "clan/store/buy/");
  table.get(clan.top, "top", "clan/top");
}

void define_building(libCgiApi& cgi, Registrar& table) {
  auto& building = cgi.building;
  table.group = "building.";
  table.post(building.boostbuild, "boostbuild", "building/boost", {{"type", 0}, {"boost_list", ""}});
  table.post(building.boostunits, "boostunits", "building/boost_units", {{"type", 0}, {"boost_list", ""}});
  table.post(building.collect, "collect", "building/collect");
  table.post(building.collect_all, "collect_all", "building/collect_all", {{"builds_list", ""}});
  table.post(building.create, "create", "building/create", {{"type", 0}});
  table.post(building.destroy, "destroy", "building/destroy");
  table.post(building.force, "force", "building/force");
  table.post(building.force_buy_market, "force_buy_market", "market/force");
  table.get(building.get, "get", "building/get");
  table.post(building.order, "order", "building/order", {{"quantity", 0}, {"type", 0}});
  table.post(building.upgrade, "upgrade", "building/upgrade");
}

// Paths here lie under both "units/" and "army/". group("units") still finds them together,
// because it goes by the name and not the uri.
void define_units(libCgiApi& cgi, Registrar& table) {
  auto& units = cgi.units;
  table.group = "units.";
  table.post(units.deleteUnits, "deleteUnits", "units/delete", {{"unit", 0}, {"quantity", 0}});
  table.get(units.getArmyInfo, "getArmyInfo", "army/info");
  table.post(units.getGroupArmyDismiss, "getGroupArmyDismiss", "army/group/dismiss", {{"leader", 0}, {"army_id", 0}});
  table.post(units.getGroupArmyInfo, "getGroupArmyInfo", "army/group/info", {{"army_id", 0}});
  table.get(units.getNumbers, "getNumbers", "units/numbers");
  table.post(units.moveToArmy, "moveToArmy", "units/to_army", {{"unit", 0}, {"quantity", 0}});
  table.post(units.moveToParade, "moveToParade", "units/to_parade", {{"unit", 0}, {"quantity", 0}});
  table.post(units.resetBackPack, "resetBackPack", "army/unload");
  table.post(units.setFormation, "setFormation", "army/formation", {{"formation", 0}});
}

void define_mails(libCgiApi& cgi, Registrar& table) {
  auto& mails = cgi.mails;
  table.group = "mails.";
  // The member is delete_ because delete is a keyword; find takes "mails.delete".
  table.post(mails.delete_, "delete", "mails/delete", {{"ido", 0}});
  table.post(mails.delete_reward, "delete_reward", "mails/rewards/delete");
  table.post(mails.get_dialog, "get_dialog", "mails/dialog", {{"ido", 0}});
  table.get(mails.get_mails, "get_mails", "mails/rewards/list");
  table.get(mails.get_number, "get_number", "mails/rewards/number");
  table.get(mails.get_premail, "get_premail", "mails/dialogs");
  table.post(mails.get_reward, "get_reward", "mails/rewards/take", {{"ido", 0}});
  table.post(mails.get_reward_all, "get_reward_all", "mails/rewards/take_all");
  table.post(mails.send_mail, "send_mail", "mails/send", {{"ido", 0}, {"text", ""}});
}

void define_gift(libCgiApi& cgi, Registrar& table) {
  auto& gift = cgi.gift;
  table.group = "gift.";
  table.get(gift.get_gift_list, "get_gift_list", "gift/list");
  // A POST, like the next three; in this group only the two requests that read the list and the
  // status are GET.
  table.post(gift.get_gift_user, "get_gift_user", "gift/take");
  table.post(gift.get_new_year_gift_user, "get_new_year_gift_user", "gift/new_year");
  table.post(gift.get_spring_user, "get_spring_user", "gift/spring");
  table.post(gift.get_weekgift_get, "get_weekgift_get", "gift/week/take");
  table.get(gift.get_weekgift_status, "get_weekgift_status", "gift/week/status");
}

void define_poker(libCgiApi& cgi, Registrar& table) {
  auto& poker = cgi.poker;
  table.group = "poker.";
  table.post(poker.doubleRatePokerGame, "doubleRatePokerGame", "poker/double", {{"bet", 0}});
  table.get(poker.getPokerGame, "getPokerGame", "poker/game");
  table.post(poker.getPokerStart, "getPokerStart", "poker/start");
  table.post(poker.getPokerTransfer, "getPokerTransfer", "poker/transfer", {{"list", ""}});
  table.post(poker.ratePokerGame, "ratePokerGame", "poker/bet", {{"bet", 0}});
  table.post(poker.rubyPokerGame, "rubyPokerGame", "poker/buy");
}

void define_scout(libCgiApi& cgi, Registrar& table) {
  auto& scout = cgi.scout;
  table.group = "scout.";
  table.get(scout.get_event_scout, "get_event_scout", "scout/events");
  table.get(scout.get_scout_params, "get_scout_params", "scout/params");
  // The order is filled in already, so target and scout are left for the caller; in
  // set_action_scout below, order starts empty too.
  table.post(scout.opposition_scout, "opposition_scout", "scout/opposition",
             {{"target", 0}, {"order", "opposition"}, {"scout", 0}});
  table.post(scout.set_action_scout, "set_action_scout", "scout/action", {{"target", 0}, {"order", ""}, {"scout", 0}});
  table.post(scout.set_upgrade, "set_upgrade", "scout/upgrade", {{"scout", 0}, {"skill", 0}});
}

void define_throne(libCgiApi& cgi, Registrar& table) {
  auto& throne = cgi.throne;
  table.group = "throne.";
  table.post(throne.get_list_clan, "get_list_clan", "throne/members", {{"clan", 0}});
  table.get(throne.get_list_history, "get_list_history", "throne/history");
  table.get(throne.get_throne_info, "get_throne_info", "throne/info");
  // This did is a form field, separate from the did header that sender governs.
  table.post(throne.set_throne_dignity, "set_throne_dignity", "throne/dignity",
             {{"did", ""}, {"userId", 0}, {"title", 0}});
  table.post(throne.set_throne_king, "set_throne_king", "throne/king", {{"did", ""}, {"userId", 0}});
}

// The group is spelled raitings but the paths ratings: find("raitings.get_castle") works, and
// find("ratings.get_castle") gives null.
void define_raitings(libCgiApi& cgi, Registrar& table) {
  auto& raitings = cgi.raitings;
  table.group = "raitings.";
  table.get(raitings.get_castle, "get_castle", "ratings/castle");
  table.get(raitings.get_clan_power, "get_clan_power", "ratings/clan_power");
  table.get(raitings.get_damage, "get_damage", "ratings/damage");
  table.get(raitings.get_user_power, "get_user_power", "ratings/user_power");
}

void define_marker(libCgiApi& cgi, Registrar& table) {
  auto& marker = cgi.marker;
  table.group = "marker.";
  // x and y start as the text "0". A double assigned to them is written with up to 14 significant
  // digits, so 12.5 travels as "12.5".
  table.post(marker.append, "append", "marker/append", {{"text", ""}, {"x", 0}, {"y", 0}, {"label", 0}});
  table.get(marker.get, "get", "marker/get");
  table.post(marker.remove, "remove", "marker/remove", {{"text", ""}});
}

void define_tasks(libCgiApi& cgi, Registrar& table) {
  auto& tasks = cgi.tasks;
  table.group = "tasks.";
  table.post(tasks.get_gift_daily, "get_gift_daily", "tasks/daily_gift");
  table.post(tasks.get_hash_daily, "get_hash_daily", "tasks/daily", {{"hash", ""}});
  table.post(tasks.get_hash_special, "get_hash_special", "tasks/special", {{"hash", ""}});
}

// Neither request is short or has a url, so path() ends in a slash, as in "/api/mobile/vip/info/".
void define_vip(libCgiApi& cgi, Registrar& table) {
  auto& vip = cgi.vip;
  table.group = "vip.";
  table.get(vip.get_vip_config, "get_vip_config", "vip/config");
  table.get(vip.get_vip_info, "get_vip_info", "vip/info");
}

void define_avatars(libCgiApi& cgi, Registrar& table) {
  auto& avatars = cgi.avatars;
  table.group = "avatars.";
  // Registered with post although its key is get, since only post takes fields such as str_ids.
  table.post(avatars.get, "get", "avatars/get", {{"str_ids", ""}});
  table.post(avatars.set, "set", "avatars/set", {{"avatar", ""}});
}

void define_lair(libCgiApi& cgi, Registrar& table) {
  auto& lair = cgi.lair;
  table.group = "lair.";
  table.post(lair.info, "info", "lair/info", {{"level", 0}, {"id", 0}});
}

void define_promocode(libCgiApi& cgi, Registrar& table) {
  auto& promocode = cgi.promocode;
  table.group = "promocode.";
  // A text added with extend_uri is encoded, so "A/B" gives "promocode/A%2FB" and stays one
  // segment.
  table.post(promocode.set_promocode, "set_promocode", "promocode/", {{"did", ""}});
}

// These are GETs without fields. group("reference") returns them in this order, so a line added
// here turns up there with no other change.
void define_reference(libCgiApi& cgi, Registrar& table) {
  auto& reference = cgi.reference;
  table.group = "reference.";
  table.get(reference.things, "things", "reference/things");
  table.get(reference.upgrades, "upgrades", "reference/upgrades");
  table.get(reference.items, "items", "reference/items");
  table.get(reference.slots, "slots", "reference/slots");
  table.get(reference.levels, "levels", "reference/levels");
  table.get(reference.units, "units", "reference/units");
  table.get(reference.resources, "resources", "reference/resources");
  table.get(reference.gifts, "gifts", "reference/gifts");
  table.get(reference.building, "building", "reference/building");
  table.get(reference.store, "store", "reference/store");
  table.get(reference.skins, "skins", "reference/skins");
}

}  // namespace

libCgiApi::libCgiApi() {
  // This order is also the order of all(). The braced list compiles only while the functions share
  // one signature. A function missing from it leaves its members nameless and unknown to find.
  for (const auto define :
       {define_ungrouped, define_city, define_chat,    define_users, define_clan,      define_building, define_units,
        define_mails,     define_gift, define_poker,   define_scout, define_throne,    define_raitings, define_marker,
        define_tasks,     define_vip,  define_avatars, define_lair,  define_promocode, define_reference}) {
    // Each function gets a fresh Registrar, so no group prefix leaks into the next; the list
    // behind it is shared and keeps growing.
    Registrar table{.all = all_, .group = ""};
    define(*this, table);
  }
}

const Request* libCgiApi::find(std::string_view name) const {
  // A linear search for the exact name, case included. If two templates shared a name, the one
  // registered first would win.
  const auto found = std::ranges::find(all_, name, &Request::name);
  return found == all_.end() ? nullptr : *found;
}

std::vector<const Request*> libCgiApi::group(std::string_view name) const {
  // The dot keeps a name from matching longer ones: "user" becomes "user.", which fits neither
  // "users.buy" nor the ungrouped "user".
  const std::string prefix = std::string(name) + ".";
  std::vector<const Request*> members;
  // Keeps the order of registration; an unknown group gives an empty vector.
  std::ranges::copy_if(all_, std::back_inserter(members),
                       [&](const Request* each) { return each->name.starts_with(prefix); });
  return members;
}

}  // namespace brisolt
