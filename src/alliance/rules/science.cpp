/*
 * Holds the fixed tree of sciences and works out what is shown around it: a science's state, the
 * donation sound, the week's donors and a written study time. The functions share no changing
 * state, so they can be called in any order.
 */
#include "alliance/rules/science.h"

#include <algorithm>

#include <fmt/format.h>

namespace brisolt {

std::span<const ScienceBranch> science_branches() {
  static const std::array<ScienceBranch, 3> branches{{
      {"growth_title",
       "sc_peace",
       {{1, "gather_rss_world"},
        {2, "croping"},
        {3, "production"},
        {4, "trading"},
        {5, "building"},
        {201, "gather_rss_world2"},
        {204, "trading2"}}},
      {"battle_title",
       "sc_war",
       {{51, "archery_att"},
        {52, "infantry_def"},
        {53, "cavalry_att"},
        {54, "town_def"},
        {55, "siege_att"},
        {151, "archery_att2"},
        {152, "infantry_def2"},
        {153, "cavalry_att2"},
        {154, "town_def2"},
        {155, "siege_att2"},
        {252, "infantry_def3"},
        {253, "cavalry_att3"},
        {255, "siege_att3"}}},
      {"scout_title", "sc_scout", {{81, "scout_dmg1"}, {181, "scout_dmg2"}, {281, "scout_dmg3"}}},
  }};
  return branches;
}

ScienceState science_state(const ScienceRecord& record, int id) {
  const int* level = record.science.get(id);
  if (!level) return ScienceState::none;
  // The top level is tested before the queue, so a science at level 5 stays full whatever is being
  // studied.
  if (*level >= science_top_level) return ScienceState::full;
  if (record.queue == 0) return ScienceState::enable;
  // With 51 in the queue, 51 is in_process and 52, if below the top level, is disable: one study
  // blocks the others.
  return record.queue == id ? ScienceState::in_process : ScienceState::disable;
}

std::string_view donation_sound(std::optional<int> coef) {
  if (coef == 1) return "ui/donate1.mp3";
  if (coef == 2) return "ui/donate2.mp3";
  return "ui/donate3.mp3";
}

std::vector<DonorRow> donor_rows(const Table<std::string, Amount>& week, const Table<std::string, Amount>& prev) {
  std::vector<DonorRow> rows;
  for (const auto& [name, amount] : week) {
    const Amount* before = prev.get(name);
    rows.push_back({name, amount, before ? *before : 0});
  }
  // Stable, so that donors with equal amounts keep the order of the week table.
  std::ranges::stable_sort(rows, std::greater(), &DonorRow::week);
  return rows;
}

// Writes the largest unit and the next one down, and drops the rest without rounding: 3725 seconds
// give 1 hour and 2 minutes, and the last 5 seconds are lost. Below a minute there is one unit.
std::string study_duration(Seconds time, const DurationWords& words) {
  constexpr Seconds minute = 60, hour = 3600, day = 86400;
  if (time < minute) return fmt::format("{}{}", time, words.second);
  if (time < hour) return fmt::format("{}{} {}{}", time / minute, words.minut, time % minute, words.second);
  if (time < day) return fmt::format("{}{} {}{}", time / hour, words.hour, time % hour / minute, words.minut);
  return fmt::format("{}{} {}{}", time / day, words.day, time % day / hour, words.hour);
}

}  // namespace brisolt
