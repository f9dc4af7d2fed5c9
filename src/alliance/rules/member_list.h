#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "alliance/rules/roles.h"
#include "core/state/table.h"

namespace brisolt {

/// A member, or a join request, in the member list.
struct MemberEntry {
  std::string name;
  Rank right = Rank::free;  ///< `free` for a join request.
  int skin = 1;
  Id id = 0;                   ///< The user's; for a join request the one who asks.
  std::optional<Id> request;   ///< Join requests only.
  std::optional<Id> alliance;  ///< Join requests only: the alliance asked.
};

/// What the server lists of an alliance's members and requests.
struct MemberProfile {
  std::string nickName;
  int skin = 1;
  Id userId = 0;

  void fields(auto& field) {
    field("nickName", nickName);
    field("skin", skin);
    field("userId", userId);
  }
};

struct JoinRequest {
  Id id = 0;
  Id owner = 0;
  Id target = 0;
  std::string nameSender = "Name";
  int skinSender = 1;

  void fields(auto& field) {
    field("id", id);
    field("owner", owner);
    field("target", target);
    field("nameSender", nameSender);
    field("skinSender", skinSender);
  }
};

struct MemberRoll {
  std::vector<MemberProfile> profiles;
  Table<Id, int> permission;
  std::vector<JoinRequest> requests;
};

/// The entries of the list: the members in the server's order, then the requests when the viewer may answer them. A
/// member whose code has no rank stands as a newbie, so that every member has a place.
std::vector<MemberEntry> member_entries(const MemberRoll& roll, Rank viewer, bool own_alliance);

enum class MemberAction { info, up, down, del, accept, reject, leave };
enum class Corner { top_left, top_right, bottom_right, bottom_left };

struct MemberButton {
  MemberAction action;
  Corner corner;
};

/// What the viewer of rank `viewer` may do to the entry. No two share a corner.
std::vector<MemberButton> member_buttons(const MemberEntry& entry, Rank viewer, bool own_alliance, Id player);

/// The six blocks of the list, by rank, each in list order.
std::array<std::vector<const MemberEntry*>, 6> member_blocks(const std::vector<MemberEntry>& entries);

}  // namespace brisolt
