#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/state/alliance.h"
#include "core/state/army.h"
#include "core/state/bonuses.h"
#include "core/state/building.h"
#include "core/state/dialogs.h"
#include "core/state/items.h"
#include "core/state/scout_report.h"
#include "core/state/skills.h"
#include "core/state/tasks.h"
#include "core/state/user_info.h"
#include "core/state/world_state.h"

namespace brisolt {

enum class SignMode { google, log_and_pas };

constexpr auto enum_names(SignMode) {
  return words<SignMode>({{SignMode::google, "google"}, {SignMode::log_and_pas, "log_and_pas"}});
}

enum class ChatRoom { main, alliance };

constexpr auto enum_names(ChatRoom) {
  return words<ChatRoom>({{ChatRoom::main, "main"}, {ChatRoom::alliance, "alliance"}});
}

/// The state of the player who is signed in. Replies replace its parts whole: hold ids, never pointers into it.
struct Config {
  // The account. A text that is not known yet is empty.
  std::string did;  ///< The token of the sign-in.
  SignMode sign_mode = SignMode::google;
  std::string login;
  std::string password;
  std::string user;  ///< With `pass` and `email`: what was typed into the registration form.
  std::string pass;
  std::string email;
  bool is_reg = false;
  int server_api_version = 0;
  UserInfo user_info;
  std::string avatar;              ///< The file name of the player's own photo.
  Rows<std::string> achievements;  ///< Tournament names by achievement id.

  // What the player owns.
  Resources res;
  Buildings buildings;
  Json slots;        ///< Kept as it came.
  UnitCounts units;  ///< At home.
  Items items;
  Things things;
  Bonuses bonus;
  VipInfo vip_info;
  Skills skills;
  Alliance alliance;

  // The map.
  Armies arms;
  Id own_id = 0;  ///< The owner of the armies.
  WorldState world;
  OverviewState gworld;
  Markers markers;
  std::optional<Amount> cur_power;
  std::optional<CellPos> pos;  ///< With `home` and `global_pos`: of the older map screen.
  std::optional<CellPos> home;
  std::optional<Point> global_pos;

  // Progress and messages.
  Tasks tasks;
  std::optional<std::string> itutorial;  ///< One digit for each chapter: its step, or 9 when it is done.
  std::optional<Seconds> ads;            ///< From when the next reward for a video may be claimed.
  struct NewYearTree {
    std::vector<ItemId> slots;  ///< 0 for an empty one.

    void fields(auto& field) { field("slots", slots); }
  } new_year_tree;
  struct Indicator {
    int mail_reward = 0;

    void fields(auto& field) { field("mail_reward", mail_reward); }
  } indicator;
  Dialogs prm_dialogs;
  std::vector<ScoutReport> scout_info;
  ChatRoom chat_room = ChatRoom::main;
  int chat_role = 0;
  std::int64_t chat_ban = 0;

  bool is_menu = true;
  int right = 0;
  UnknownFields unknown;

  void fields(auto& field) {
    field("did", did);
    field("sign_mode", sign_mode);
    field("login", login);
    field("password", password);
    field("user", user);
    field("pass", pass);
    field("email", email);
    field("is_reg", is_reg);
    field("server_api_version", server_api_version);
    field("user_info", user_info);
    field("avatar", avatar);
    field("achievements", achievements);
    field("res", res);
    field("buildings", buildings);
    field("slots", slots);
    field("units", units);
    field("items", items);
    field("things", things);
    field("bonus", bonus);
    field("vip_info", vip_info);
    field("skills", skills);
    field("alliance", alliance);
    field("arms", arms);
    field("own_id", own_id);
    field("world", world);
    field("gworld", gworld);
    field("markers", markers);
    field("cur_power", cur_power);
    field("pos", pos);
    field("home", home);
    field("global_pos", global_pos);
    field("tasks", tasks);
    field("itutorial", itutorial);
    field("ads", ads);
    field("new_year_tree", new_year_tree);
    field("indicator", indicator);
    field("prm_dialogs", prm_dialogs);
    field("scout_info", scout_info);
    field("chat_room", chat_room);
    field("chat_role", chat_role);
    field("chat_ban", chat_ban);
    field("is_menu", is_menu);
    field("right", right);
  }
};

}  // namespace brisolt
