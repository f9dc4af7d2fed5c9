#pragma once

#include <optional>
#include <string>
#include <vector>

#include "alliance/rules/roles.h"
#include "core/state/alliance.h"

namespace brisolt {

struct Config;

/// What the alliance card shows. The card, its settings and the flag editor share one, and write their changes into it,
/// so that a card opened again from it shows them.
struct AllianceCard {
  enum class Type { full_screen, windowed };

  Type type = Type::full_screen;
  std::string flag = "010B040802";
  std::optional<std::string> deviz;  ///< The motto; a filler text without one.
  PermissionCode right =
      codes::none;  ///< The viewer's in this alliance, `codes::outsider` for one who is not a member.
  std::string alias = "???";
  std::string name = "???";
  std::optional<std::string> leader;  ///< Without it the player's own alliance's leader is named.
  Amount total_force = 262000;
  int total_members = 40;
  int cur_members = 35;
  double taxes = 2;  ///< Percent.
  std::optional<Amount> gold;
  std::optional<int> clvl;  ///< `open` of the record.
  std::optional<bool> recruting;
  Id id = 0;
};

/// The card of an alliance record, as all its openers fill it; the caller sets `leader` and `type` as they differ.
AllianceCard card_of(const Alliance& alliance, PermissionCode right);
/// The card of the player's own alliance, which names its leader.
AllianceCard own_card(const Config& config);

/// The lists of alliances name one without a tag by "XXX".
void tag_the_untagged(std::vector<Alliance>& list);

/// How the card offers itself, from the viewer's standing.
enum class CardView { neutral, allies_boss, allies_member, enemy };
CardView card_view(const Config& config, const AllianceCard& card);

enum class CardButton { members, battle_log, settings, science, store, join };
/// Row by row.
std::vector<std::vector<CardButton>> card_buttons(CardView view);

/// Only the leader and a lord of code 29 edit the motto and the flag; a lord of code 15 does not.
bool may_edit_card(const AllianceCard& card);

inline constexpr std::size_t motto_length = 300;  ///< In characters.

/// The level of the player's castle, 1 without one.
int castle_level(const Config& config);
inline constexpr int castle_to_join = 4;
inline constexpr int castle_to_found = 8;

}  // namespace brisolt
