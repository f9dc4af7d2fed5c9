#include "core/helpers/alliance_rights.h"

#include <algorithm>

#include "core/state/config.h"

namespace brisolt {
namespace {

/// A lord has two codes: the one in the table of roles, and this one, which is the one to send.
constexpr int lord_code = 29;

}  // namespace

int s2c_right(Rank rank) { return rank == Rank::lord ? lord_code : ROLES(rank).code; }

std::optional<Rank> c2s_right(int code) {
  using enum Rank;
  for (const Rank rank : {leader, lord, baron, knight, newbie, free}) {
    if (code == ROLES(rank).code || code == s2c_right(rank)) return rank;
  }
  return {};
}

std::optional<int> get_alliance_right_user(const Config& config) {
  const int* code = config.alliance.permission.get(config.user_info.id);
  return code ? std::optional(*code) : std::nullopt;
}

std::optional<Rank> get_alliance_right(const Config& config) {
  return c2s_right(std::max(get_alliance_right_user(config).value_or(0), 0));
}

}  // namespace brisolt
