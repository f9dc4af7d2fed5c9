/*
 * Keeps the fixed table of alliance roles and hands out the one that belongs to a rank.
 */
#include "data/db_roles.h"

#include <array>

namespace brisolt {

const Role& ROLES(Rank rank) {
  using enum Right;
  // The rows must stand in the order of Rank, since the rank's number is the index. The code is no
  // index: Rank::lord is 1 and picks the second row, whose code is 15.
  static const std::array<Role, 6> roles{{
      {31,
       "Leader",
       {15, 7, 3, 1},
       {15, 7, 3, 1},
       {getRequests, acceptInvitation, rejectInvitation, remove, leave, info, invitation, changeFlag, rename,
        changeMotto, moveGold, tax, log, list, open, top}},
      {15,
       "Lord",
       {7, 3, 1},
       {7, 3, 1},
       {getRequests, acceptInvitation, rejectInvitation, leave, info, invitation, changeFlag, changeMotto, moveGold,
        tax, log, list, open, top}},
      {7,
       "Baron",
       {3, 1},
       {3, 1},
       {getRequests, acceptInvitation, rejectInvitation, leave, info, invitation, log, list, top}},
      {3, "Knight", {}, {}, {leave, info, invitation, log, list, top}},
      {1, "Newbie", {}, {}, {leave, info, log, list, top}},
      {0, "free", {}, {}, {create, info, find, sendRequest, acceptRequest, rejectRequest, list, top}},
  }};
  // A value outside the enumeration makes at() throw std::out_of_range.
  return roles.at(static_cast<std::size_t>(rank));
}

}  // namespace brisolt
