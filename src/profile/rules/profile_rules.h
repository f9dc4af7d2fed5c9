#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/state/items.h"
#include "core/state/reference_rows.h"

namespace brisolt {

/// The rename potion, and what a rename costs without one.
inline constexpr ItemId rename_potion = 41;
inline constexpr Amount rename_rubies = 500;
inline constexpr std::size_t shortest_nickname = 3;
inline constexpr std::size_t longest_nickname = 12;

/// The skins of the carousel, in ascending id: all but the three that cannot be chosen.
std::vector<SkinRow> listed_skins(const Table<int, SkinRow>& skins);
/// The position from 1 of the skin with that id; 1 when it is not listed.
int position_of(const std::vector<SkinRow>& listed, int skin);
/// A step of the carousel, wrapping at both ends.
int stepped(int position, int step, int count);

/// The hue of a skin's backdrop, in degrees; none for a skin without one.
std::optional<double> backdrop_hue(int skin);

/// Whether the player holds a potion that pays for a rename.
bool has_rename_potion(const ItemCounts& items);

/// What the rename button finds before anything is sent.
enum class RenameCheck { too_short_or_long, unchanged, potion, no_rubies, rubies };
RenameCheck check_rename(std::string_view name, std::string_view old_name, const ItemCounts& items, Amount rubies);

/// A name that the server takes: Latin letters, digits and "_", 3 to 12 of them.
bool is_valid_nickname(std::string_view name);

}  // namespace brisolt
