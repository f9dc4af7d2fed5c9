#pragma once

#include <string>

#include "core/state/table.h"

namespace brisolt {

/// The list of private dialogs. Every table is keyed by the partner's id.
struct Dialogs {
  Table<Id, Amount> unread;
  Table<Id, Seconds> time;  ///< Of the last message.
  Table<Id, std::string> nickname;
  Table<Id, int> skin;
  Table<Id, std::string> mails;  ///< The last message.
  Table<Id, Id> who;             ///< Who wrote it.
  Table<Id, std::string> alias;  ///< "0" without an alliance.
  Table<Id, std::string> avatars;
  UnknownFields unknown;

  void fields(auto& field) {
    field("unread", unread);
    field("time", time);
    field("nickname", nickname);
    field("skin", skin);
    field("mails", mails);
    field("who", who);
    field("alias", alias);
    field("avatars", avatars);
  }
};

}  // namespace brisolt
