#pragma once

#include <string_view>
#include <vector>

#include "core/state/scout_report.h"

namespace brisolt {

/// The four sorties, by the order word that the scout reports give them.
bool is_sortie(std::string_view action);
/// The skill, from 1 to 4, that a sortie uses; 0 for another word.
int skill_of_sortie(std::string_view action);

/// Reads the scout events of a reply: each `content` comes as JSON text. Events of other kinds are left out.
std::vector<ScoutReport> read_scout_events(const Json& events);

/// Good news, on a green plate.
bool is_good_outcome(std::string_view result);
/// The other player's name follows the sortie.
bool names_other_side(std::string_view result);
/// The outcome has details to show: experience, units or resources.
bool has_details(std::string_view result);

}  // namespace brisolt
