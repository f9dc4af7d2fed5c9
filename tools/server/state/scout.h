#pragma once

#include <string>

#include "core/state/table.h"

namespace brisolt::server {

/// What a scout is doing.
enum class ScoutState {
  idle = 0,
  burn = 1,
  poison = 2,
  sabotage = 3,
  burglary = 4,
  resting = 5,   ///< Back from a sortie.
  watching = 6,  ///< On counter-intelligence at home.
};

struct Scout {
  Id id = 0;
  ScoutState state = ScoutState::idle;
  Id target = 0;  ///< The castle of the sortie.
  std::string target_name;
  Seconds ends = 0;   ///< Of the sortie or the rest.
  int ap = 0;         ///< Sorties left.
  Seconds ap_at = 0;  ///< When the next comes, while there are fewer than the most.
  Amount exp = 0;
  Table<int, int> skills;  ///< Percent, by skill.

  void fields(auto& field) {
    field("id", id);
    field("state", state);
    field("target", target);
    field("target_name", target_name);
    field("ends", ends);
    field("ap", ap);
    field("ap_at", ap_at);
    field("exp", exp);
    field("skills", skills);
  }
};

/// How a sortie ended, for one of the two sides; the client fetches each once.
struct ScoutEvent {
  Seconds date = 0;
  std::string content;  ///< As JSON: `result`, `action`, `name2`, `exp1`, `exp2`, `units`, `rss`.
  bool delivered = false;

  void fields(auto& field) {
    field("date", date);
    field("content", content);
    field("delivered", delivered);
  }
};

}  // namespace brisolt::server
