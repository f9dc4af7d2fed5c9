/*
 * Pure functions hold the rules of the skin carousel and of a rename. Carousel positions count
 * from 1 in both position_of and stepped, so the result of one can be fed to the other. The two
 * name checks cover different ground: check_rename weighs length, sameness and means of payment,
 * while the allowed characters are tested by is_valid_nickname alone.
 */
#include "profile/rules/profile_rules.h"

#include <algorithm>

namespace brisolt {
namespace {

constexpr int unlisted_skins[] = {101, 102, 103};

}  // namespace

std::vector<SkinRow> listed_skins(const Table<int, SkinRow>& skins) {
  std::vector<SkinRow> listed;
  for (const auto& [id, row] : skins) {
    if (std::ranges::find(unlisted_skins, id) == std::end(unlisted_skins))
      listed.push_back({.id = id, .price = row.price});
  }
  return listed;
}

int position_of(const std::vector<SkinRow>& listed, int skin) {
  const auto found = std::ranges::find(listed, skin, &SkinRow::id);
  return found == listed.end() ? 1 : static_cast<int>(found - listed.begin()) + 1;
}

// Of 5 skins, a step of 1 from position 5 gives 6 and so wraps to 1, and a step of -1 from 1 gives
// 0 and so wraps to 5. An overshoot is not carried over: 4 + 3 also lands on 1.
int stepped(int position, int step, int count) {
  if (count <= 0) return 1;
  const int next = position + step;
  if (next < 1) return count;
  if (next > count) return 1;
  return next;
}

std::optional<double> backdrop_hue(int skin) {
  constexpr std::pair<int, double> hues[] = {{1, 180},   {2, 353},   {3, 173},   {5, 195},   {6, 300},  {105, 183},
                                             {106, 154}, {107, 183}, {108, 183}, {109, 183}, {110, 133}};
  const auto found = std::ranges::find(hues, skin, &std::pair<int, double>::first);
  return found == std::end(hues) ? std::nullopt : std::optional(found->second);
}

bool has_rename_potion(const ItemCounts& items) {
  const auto found = items.find(rename_potion);
  return found != items.end() && found->second > 0;
}

RenameCheck check_rename(std::string_view name, std::string_view old_name, const ItemCounts& items, Amount rubies) {
  // The size is in bytes, so seven letters of two UTF-8 bytes count as 14 and are too long.
  if (name.size() > longest_nickname || name.size() < shortest_nickname) return RenameCheck::too_short_or_long;
  if (name == old_name) return RenameCheck::unchanged;
  // The potion comes before the rubies, so a player with a potion and no rubies can still rename.
  if (has_rename_potion(items)) return RenameCheck::potion;
  if (rubies < rename_rubies) return RenameCheck::no_rubies;
  return RenameCheck::rubies;
}

bool is_valid_nickname(std::string_view name) {
  return name.size() >= shortest_nickname && name.size() <= longest_nickname && std::ranges::all_of(name, [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
         });
}

}  // namespace brisolt
