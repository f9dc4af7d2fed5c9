#pragma once

#include <string>
#include <string_view>

#include "core/state/table.h"

namespace brisolt::libConvertor {

/// Each name with its counterpart.
using Renaming = Table<std::string, std::string>;

/// The renamings, by group. "res" turns either of two sets of resource names into the other.
const Table<std::string, Renaming>& DB();

/// The table with its keys renamed. A key that the group does not know stays.
Resources to(std::string_view group, const Resources& data);

}  // namespace brisolt::libConvertor
