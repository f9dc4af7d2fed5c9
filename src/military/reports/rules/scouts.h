#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/state/table.h"

namespace brisolt {

/// One of the player's scouts, as the server tells of it. The two timers are moments of the server's clock once the
/// reply has been converted, and -1 or 0 when nothing runs.
struct ScoutRecord {
  Id id = 0;
  int state = 0;
  std::string action;
  std::string target_name;
  Seconds timer = -1;
  int ap = 0;
  Seconds timer_ap = 0;
  Amount exp = 0;
  Table<int, Amount> skills;         ///< Percent, by skill.
  Table<int, Amount> skillsUpgrade;  ///< The experience that the next upgrade costs.

  void fields(auto& field) {
    field("id", id);
    field("state", state);
    field("action", action);
    field("target_name", target_name);
    field("timer", timer);
    field("ap", ap);
    field("timer_ap", timer_ap);
    field("exp", exp);
    field("skills", skills);
    field("skillsUpgrade", skillsUpgrade);
  }
};

struct ScoutParams {
  std::vector<ScoutRecord> scouts;
  bool fake_scout = false;  ///< Scouting is not open to the player yet.
};

/// The skills, always in this order: the four sorties, then four more.
inline constexpr std::array<int, 8> skills_order{1, 2, 3, 4, 101, 102, 103, 104};
/// The most sortie points that are shown.
inline constexpr int shown_sortie_points = 6;

inline constexpr int idle_state = 0;
inline constexpr int watching_state = 6;

/// Reads a reply and turns its timers, seconds from now, into moments of the server's clock.
ScoutParams convert(const Json& reply, Seconds now);

/// Positions count from 1 and go round.
int next_skill(int position);
int previous_skill(int position);

enum class Toggle { switch_on, switch_off, disabled };
/// What the counter-intelligence button does for a scout in that state, or for no scout.
Toggle toggle_of(const ScoutRecord* scout);

/// A percentage, with its sign on the side where the language writes it.
std::string percent_text(Amount value, bool right_to_left);
/// The gain of one upgrade.
std::string gain_text(bool right_to_left);
/// A skill's chance with the gain of an upgrade straight after it: "45%+1%".
std::string chance_text(Amount value, bool right_to_left);
/// A label and its value, in the order of reading: the text engine lays a line out from right to left itself.
std::string labelled(const std::string& label, const std::string& value);

}  // namespace brisolt
