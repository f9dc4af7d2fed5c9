#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/state/battle_report.h"
#include "data/language.h"

namespace brisolt {

/// A bookmark of the older map screen, kept on the device.
struct LocalMarker {
  std::string name;
  int x = 0;  ///< Column.
  int y = 0;  ///< Row.

  void fields(auto& field) {
    field("name", name);
    field("x", x);
    field("y", y);
  }
};

/// The device's settings, which survive a logout.
struct Options {
  std::optional<Language> language;
  int volume = 100;
  bool sound = true;
  bool music = true;
  std::string interface = "new";
  std::string server_ip;
  Amount server_priority = 0;
  int send_msg_new_auth = 2;     ///< How many more times the player is reminded to bind the account.
  bool send_msg_logout = false;  ///< Whether the player has been told how to log out.
  bool is_privacy_policy = false;
  bool is_auto_login = false;
  bool is_tutorial = true;
  Table<std::string, BattleList> battle_list;  ///< By `did`.
  Rows<std::vector<LocalMarker>> markers = Rows<std::vector<LocalMarker>>(3);
  struct GlobalMap {
    bool marker = true;
    bool fort = true;
    bool mine = true;

    void fields(auto& field) {
      field("marker", marker);
      field("fort", fort);
      field("mine", mine);
    }
  } global_map;
  UnknownFields unknown;

  void fields(auto& field) {
    field("language", language);
    field("volume", volume);
    field("sound", sound);
    field("music", music);
    field("interface", interface);
    field("server_ip", server_ip);
    field("server_priority", server_priority);
    field("send_msg_new_auth", send_msg_new_auth);
    field("send_msg_logout", send_msg_logout);
    field("is_privacy_policy", is_privacy_policy);
    field("is_auto_login", is_auto_login);
    field("is_tutorial", is_tutorial);
    field("battle_list", battle_list);
    field("markers", markers);
    field("global_map", global_map);
  }
};

}  // namespace brisolt
