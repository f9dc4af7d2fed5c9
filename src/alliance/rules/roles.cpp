/*
 * Holds the table of what a role may do, and translates between ranks and the permission codes
 * that the server stores. Role data is looked up by rank through ROLES, and c2s_right and
 * s2c_right translate in the two directions. The last two functions apply this to the player's own
 * entry in the config.
 */
#include "alliance/rules/roles.h"

#include <algorithm>
#include <array>

#include "core/state/config.h"

namespace brisolt {

const Role& ROLES(Rank rank) {
  using enum Right;
  using namespace codes;
  // The rows must follow the order of Rank, whose value is the index: baron is 2 and finds the
  // third row. Being static, the table outlives the call that returns a reference into it.
  static const std::array<Role, 6> roles{{
      {leader,
       "Leader",
       {old_lord, baron, knight, newbie},
       {old_lord, baron, knight, newbie},
       {getRequests, acceptInvitation, rejectInvitation, remove, leave, info, invitation, changeFlag, rename,
        changeMotto, moveGold, tax, log, list, open, top}},
      {old_lord,
       "Lord",
       {baron, knight, newbie},
       {baron, knight, newbie},
       {getRequests, acceptInvitation, rejectInvitation, leave, info, invitation, changeFlag, changeMotto, moveGold,
        tax, log, list, open, top}},
      {baron,
       "Baron",
       {knight, newbie},
       {knight, newbie},
       {getRequests, acceptInvitation, rejectInvitation, leave, info, invitation, log, list, top}},
      {knight, "Knight", {}, {}, {leave, info, invitation, log, list, top}},
      {newbie, "Newbie", {}, {}, {leave, info, log, list, top}},
      {none, "free", {}, {}, {create, info, find, sendRequest, acceptRequest, rejectRequest, list, top}},
  }};
  return roles.at(static_cast<std::size_t>(rank));
}

bool Role::names(const std::vector<PermissionCode>& list, Rank rank) {
  // Compares ranks, not codes, so the 15 in the lists also covers a lord stored as 29.
  return std::ranges::any_of(list, [rank](PermissionCode code) { return c2s_right(code) == rank; });
}

PermissionCode s2c_right(Rank rank) { return rank == Rank::lord ? codes::lord : ROLES(rank).code; }

std::optional<Rank> c2s_right(PermissionCode code) {
  using enum Rank;
  for (const Rank rank : {leader, lord, baron, knight, newbie, free}) {
    // Both 15 and 29 give lord here, while 6 matches no row and gives nothing.
    if (code == ROLES(rank).code || code == s2c_right(rank)) return rank;
  }
  return {};
}

std::optional<PermissionCode> get_alliance_right_user(const Config& config) {
  const int* code = config.alliance.permission.get(config.user_info.id);
  return code ? std::optional(PermissionCode{*code}) : std::nullopt;
}

std::optional<Rank> get_alliance_right(const Config& config) {
  const PermissionCode own = get_alliance_right_user(config).value_or(codes::none);
  // A negative code is raised to 0 and so reads as free.
  return c2s_right(own > codes::none ? own : codes::none);
}

}  // namespace brisolt
