#pragma once

#include <set>
#include <string_view>
#include <vector>

namespace brisolt {

/// A member's role in an alliance, from the highest down.
enum class Rank { leader, lord, baron, knight, newbie, free };

enum class Right {
  getRequests,
  acceptInvitation,
  rejectInvitation,
  create,
  remove,
  leave,
  info,
  find,
  invitation,
  changeFlag,
  sendRequest,
  acceptRequest,
  rejectRequest,
  rename,
  changeMotto,
  moveGold,
  tax,
  log,
  list,
  open,
  top
};

struct Role {
  int code = 0;  ///< The permission code.
  std::string_view name;
  std::vector<int> setRights;  ///< The codes of those whose rank it may change.
  std::vector<int> exclude;    ///< The codes of those whom it may expel.
  std::set<Right> rights;

  bool may(Right right) const { return rights.contains(right); }
};

const Role& ROLES(Rank rank);

}  // namespace brisolt
