/*
 * Picks the sorties out of a reply's scout events and classifies their outcome words for display.
 * A word that is in none of the lists gives false, or skill 0.
 */
#include "military/reports/rules/scout_reports.h"

#include <array>

namespace brisolt {
namespace {

// The order carries meaning: a skill is the index here plus 1, so "sabotage" at index 2 gives 3.
constexpr std::array<std::string_view, 4> sorties{"burn", "poison", "sabotage", "burglary"};

bool is_one_of(std::string_view word, std::initializer_list<std::string_view> words) {
  for (const std::string_view each : words) {
    if (each == word) return true;
  }
  return false;
}

}  // namespace

int skill_of_sortie(std::string_view action) {
  for (std::size_t index = 0; index < sorties.size(); ++index) {
    if (sorties[index] == action) return static_cast<int>(index) + 1;
  }
  return 0;
}

bool is_sortie(std::string_view action) { return skill_of_sortie(action) != 0; }

std::vector<ScoutReport> read_scout_events(const Json& events) {
  std::vector<ScoutReport> reports;
  for (const Json& event : events.elements()) {
    ScoutReport report;
    merge(event, report);
    // The content is unwrapped into its own field first, because the action that decides whether
    // the event is kept stands there.
    read(event["content"].unwrapped(), report.content);
    if (is_sortie(report.content.action)) reports.push_back(std::move(report));
  }
  return reports;
}

bool is_good_outcome(std::string_view result) { return is_one_of(result, {"runaway", "success", "defense"}); }
bool names_other_side(std::string_view result) { return is_one_of(result, {"success", "fail", "catch"}); }
bool has_details(std::string_view result) { return is_one_of(result, {"suffer", "success", "defense"}); }

}  // namespace brisolt
