#pragma once

#include "data/db_items.h"

namespace brisolt::server {

/// The items that the server's rules name.
namespace item {

using namespace item_ids;

inline constexpr ItemId boost_b5 = 101;
inline constexpr ItemId boost_r5 = 111;
inline constexpr ItemId first_event_item = 2001;

}  // namespace item

}  // namespace brisolt::server
