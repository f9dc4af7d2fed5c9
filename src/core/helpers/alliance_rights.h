#pragma once

#include <optional>

#include "data/db_roles.h"

namespace brisolt {

struct Config;

/// The permission code to send for a rank.
int s2c_right(Rank rank);
/// The rank of a permission code, if it has one.
std::optional<Rank> c2s_right(int code);

/// The player's own permission code, as it is stored.
std::optional<int> get_alliance_right_user(const Config& config);
/// The player's own rank; `free` outside an alliance.
std::optional<Rank> get_alliance_right(const Config& config);

}  // namespace brisolt
