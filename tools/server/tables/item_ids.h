#pragma once

#include "data/db_items.h"

namespace brisolt::server {

/// The items that the server's rules name.
namespace item {

using namespace item_ids;

inline constexpr ItemId elixir_def_l = 12;
inline constexpr ItemId elixir_run = 50;
inline constexpr ItemId chest_1 = 70;
inline constexpr ItemId boost_b5 = 101;
inline constexpr ItemId boost_r5 = 111;
inline constexpr ItemId potion_avatar = 120;
inline constexpr ItemId first_artefact = 1000;
inline constexpr ItemId first_event_item = 2001;

}  // namespace item

}  // namespace brisolt::server
