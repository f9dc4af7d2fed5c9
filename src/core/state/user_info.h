/*
 * Holds a user's account with the game profile nested inside it; each `fields` passes a visitor
 * the names and references of the members to be read or written.
 */
#pragma once

#include <string>
#include <vector>

#include "core/state/table.h"

namespace brisolt {

struct Profile {
  Id userId = 0;
  std::string nickName;
  Id alliance = 0;  ///< 0 for none.
  Amount exp = 0;
  int level = 0;
  int skin = 1;
  std::vector<int> skins;  ///< Those that the player owns.
  std::vector<int> gifts;  ///< The ids of the gifts claimed so far.
  UnknownFields unknown;

  bool has_claimed(int gift_id) const { return std::find(gifts.begin(), gifts.end(), gift_id) != gifts.end(); }

  // The visitor receives the quoted names, so a member can be renamed as long as its string stays.
  void fields(auto& field) {
    field("userId", userId);
    field("nickName", nickName);
    field("alliance", alliance);
    field("exp", exp);
    field("level", level);
    field("skin", skin);
    field("skins", skins);
    field("gifts", gifts);
  }
};

struct UserInfo {
  Id id = 0;
  std::string username;
  Profile profile;
  UnknownFields unknown;

  void fields(auto& field) {
    field("id", id);
    field("username", username);
    field("profile", profile);
  }
};

}  // namespace brisolt
