#pragma once

#include <compare>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace brisolt {

struct Config;

/// A member's role index in an alliance, from the highest down. `free` stands for one who is not a member: an outsider,
/// or a join request in the member list.
enum class Rank { leader, lord, baron, knight, newbie, free };

/// A rank as the server stores it, in `permission` of the alliance record. Its own type, since 0, 1 and 3 are role
/// indexes as well, with another meaning.
struct PermissionCode {
  int value = 0;
  // NOLINTNEXTLINE(modernize-use-nullptr): a defaulted comparison holds no pointer.
  friend constexpr auto operator<=>(PermissionCode, PermissionCode) = default;
};

namespace codes {
inline constexpr PermissionCode leader{31};
inline constexpr PermissionCode lord{29};      ///< The lord's code that is sent.
inline constexpr PermissionCode old_lord{15};  ///< The lord's code in the role table, which reads as a lord too.
inline constexpr PermissionCode baron{7};
inline constexpr PermissionCode knight{3};
inline constexpr PermissionCode newbie{1};
inline constexpr PermissionCode none{0};
/// Not a code that the server gives: the viewer of a card who is not a member of that alliance.
inline constexpr PermissionCode outsider{6};
}  // namespace codes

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
  PermissionCode code;
  std::string_view name;
  std::vector<PermissionCode> setRights;  ///< Of those whose rank it may change.
  std::vector<PermissionCode> exclude;    ///< Of those whom it may expel.
  std::set<Right> rights;

  bool may(Right right) const { return rights.contains(right); }
  /// Whether `setRights` or `exclude` names that rank.
  static bool names(const std::vector<PermissionCode>& list, Rank rank);
};

const Role& ROLES(Rank rank);

/// The permission code to send for a rank: a lord goes as 29.
PermissionCode s2c_right(Rank rank);
/// The rank of a permission code; a code outside the table has none.
std::optional<Rank> c2s_right(PermissionCode code);

/// The player's own code in their alliance record, as it is stored; nothing without an entry.
std::optional<PermissionCode> get_alliance_right_user(const Config& config);
/// The player's own rank: `free` without an entry or with one that is not above 0, nothing for an unknown code.
std::optional<Rank> get_alliance_right(const Config& config);

}  // namespace brisolt
