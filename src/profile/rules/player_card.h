#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/items.h"
#include "core/state/json.h"
#include "core/state/reference_rows.h"

namespace brisolt {

struct Reference;

/// One player's card, put together from the statistics reply and the profile reply.
struct PlayerCard {
  Id userId = 0;
  std::optional<std::string> nickName;
  std::optional<int> skin;
  std::optional<Amount> exp;
  std::optional<int> level;
  std::optional<Amount> level_castle;
  /// The statistics by their field names: "power", "battles", "siege" and so on. Absent ones are left out.
  Table<std::string, Amount> statistic;
  std::optional<Things> things;
  Table<int, Amount> achievements;  ///< Medals by achievement id.
  std::string u_ava;                ///< The file name of the uploaded photo.
  Id alliance_id = 0;
  std::string alliance_flag;
  std::string alliance_alias;
  bool is_stranger = false;

  std::optional<Amount> value(std::string_view field) const;
};

/// The fields of `statistic`, overlaid by those of `profile`, then the second reply's own: `castle`, `power`, `things`,
/// `achievements`, `u_ava`, and for a card asked for by id the alliance's.
PlayerCard read_card(const Json& statistic, const Json& profile_reply, std::optional<Id> id, Id own_id);

/// Where a player stands between two levels.
struct LevelProgress {
  int level = 0;               ///< At the bar's left end.
  bool top = false;            ///< Past the last threshold.
  std::optional<Amount> into;  ///< Experience since the level began; absent when the next level has no entry.
  std::optional<Amount> span;  ///< The width of the level; absent at the top.
};

/// The first level whose threshold lies above the experience gives the level before it; at the top the server's level
/// stands.
LevelProgress level_progress(const Table<int, LevelRow>& levels, Amount exp, int server_level);

/// The eight slots of the equipment, in slot order, and where each lies on the card.
struct EquipmentPlace {
  int slot = 0;
  std::string_view frame;  ///< "player/<frame>.png" is its empty frame.
  int column = 0;          ///< 0 left, 1 right.
  int row = 0;             ///< From the top.
};
inline constexpr std::array<EquipmentPlace, 8> equipment_places{{{1, "box_crown", 0, 0},
                                                                 {2, "box_necklace", 0, 1},
                                                                 {3, "box_ring", 0, 2},
                                                                 {4, "box_ring", 0, 3},
                                                                 {5, "box_cloak", 1, 2},
                                                                 {6, "box_boots", 1, 3},
                                                                 {7, "box_weapon", 1, 0},
                                                                 {8, "box_armor", 1, 1}}};

/// Never offered for a slot.
inline constexpr ThingId unworn_thing = 2010;

/// The owned things that fit the slot, each once, in ascending id. Things missing from the reference are left out.
std::vector<ThingId> slot_candidates(const Reference& reference, const Things& things, int slot);
/// The pictures of a thing and of a tournament's medal. Their names come from the server, so nothing for a name that is
/// not one plain file name.
std::optional<std::string> thing_picture(std::string_view name);
std::optional<std::string> medal_picture(std::string_view tournament, bool won);

/// The key of a thing's bonus text: its kind without digits.
std::string bonus_key(std::string_view bonus_kind);

}  // namespace brisolt
