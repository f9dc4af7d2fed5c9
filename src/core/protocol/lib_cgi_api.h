#pragma once

#include <string_view>
#include <vector>

#include "core/protocol/request.h"

namespace brisolt {

/// Every HTTP request that the game knows, for the client and the local server alike. A `uri` that ends in "/" waits
/// for `extend_uri`. What depends on the device or the player (`os`, `imei`, `email`) is left for the caller to fill.
struct libCgiApi {
  libCgiApi();
  libCgiApi(const libCgiApi&) = delete;
  libCgiApi& operator=(const libCgiApi&) = delete;

  const std::vector<const Request*>& all() const { return all_; }
  /// By group and key, such as "building.upgrade". Null for an unknown name.
  const Request* find(std::string_view name) const;
  /// The templates of one group, such as "reference".
  std::vector<const Request*> group(std::string_view name) const;

  Request server, user, login, login_google, reg_google, check_bind, bind_google, logout, recovery, timestamp,
      game_events, game_event_info, resp_nps, template_;

  struct {
    Request create, upgrade;
  } city;

  struct {
    Request get_report;
    /// The live chat's own paths, which it calls with a query and no body.
    Request send_main, send_alliance, get_main, get_alliance, get_main_last, get_alliance_last;
  } chat;

  struct {
    Request buy, buy_gold, buy_market, buy_skin, buyThings, craftThings, destroyThings, exploring, feedback,
        get_bonuses, get_castle_statistic, get_damage_statistic, get_events, get_global_map_mine, get_info_halloween,
        get_info_user, get_inventory, get_market_price, get_market_res, get_mine_info, get_reward_halloween,
        get_reward_spring, get_rss, get_ruby_ads, get_tutorial, getArmies, getInfoEnemyProfile, getInfoProfile,
        open_chest, power_get, removeFromSlot, sell_market, set_mix_halloween, set_name, set_skin, set_tutorial,
        skill_add, skill_add2, skill_normalize2, skill_reset2, toSlot, useItem, useItemEvent03;
  } users;

  struct {
    Request accept_request, change_flag, change_motto, change_tax, create, exclude, find, get_battle_log,
        get_config_don, get_config_learn, get_info, get_science_info, get_science_store, info, leave, list,
        list_request, logs, move_gold, myinfo, open, reject_request, send_request, set_donate, set_learn, set_rights,
        store_buy, top;
  } clan;

  struct {
    Request boostbuild, boostunits, collect, collect_all, create, destroy, force, force_buy_market, get, order, upgrade;
  } building;

  struct {
    Request deleteUnits, getArmyInfo, getGroupArmyDismiss, getGroupArmyInfo, getNumbers, moveToArmy, moveToParade,
        resetBackPack, setFormation;
  } units;

  struct {
    Request delete_, delete_reward, get_dialog, get_mails, get_number, get_premail, get_reward, get_reward_all,
        send_mail;
  } mails;

  struct {
    Request get_gift_list, get_gift_user, get_new_year_gift_user, get_spring_user, get_weekgift_get,
        get_weekgift_status;
  } gift;

  struct {
    Request doubleRatePokerGame, getPokerGame, getPokerStart, getPokerTransfer, ratePokerGame, rubyPokerGame;
  } poker;

  struct {
    Request get_event_scout, get_scout_params, opposition_scout, set_action_scout, set_upgrade;
  } scout;

  struct {
    Request get_list_clan, get_list_history, get_throne_info, set_throne_dignity, set_throne_king;
  } throne;

  struct {
    Request get_castle, get_clan_power, get_damage, get_user_power;
  } raitings;

  struct {
    Request append, get, remove;
  } marker;

  struct {
    Request get_gift_daily, get_hash_daily, get_hash_special;
  } tasks;

  struct {
    Request get_vip_config, get_vip_info;
  } vip;

  struct {
    Request get, set;
  } avatars;

  struct {
    Request info;
  } lair;

  struct {
    Request set_promocode;
  } promocode;

  struct {
    Request things, upgrades, items, slots, levels, units, resources, gifts, building, store, skins;
  } reference;

 private:
  std::vector<const Request*> all_;
};

}  // namespace brisolt
