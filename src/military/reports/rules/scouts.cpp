/*
 * Turns a scouts reply into records with absolute timers, and gives the scout screen its small
 * rules: stepping through skills, the toggle's state and the percentage texts.
 */
#include "military/reports/rules/scouts.h"

#include "core/helpers/number_texts.h"

#include <algorithm>

namespace brisolt {

ScoutParams convert(const Json& reply, Seconds now) {
  ScoutParams params;
  read(reply["scouts"], params.scouts);
  for (ScoutRecord& scout : params.scouts) {
    // Only a running timer is shifted: 90 received at 1000 becomes 1090, while 0 and -1 keep
    // meaning that nothing runs. Converting the same record twice would add the time twice.
    if (scout.timer > 0) scout.timer += now;
    if (scout.timer_ap > 0) scout.timer_ap += now;
  }
  // Its presence says that scouting is not available, whatever it holds.
  const auto members = reply.members();
  params.fake_scout = std::ranges::any_of(members, [](const auto& member) { return member.first == "fake_scout"; });
  return params;
}

// With eight skills, 8 steps on to 1 and 1 steps back to 8; positions outside the range also land
// on an end.
int next_skill(int position) { return position >= std::ssize(skills_order) ? 1 : position + 1; }
int previous_skill(int position) { return position <= 1 ? static_cast<int>(skills_order.size()) : position - 1; }

Toggle toggle_of(const ScoutRecord* scout) {
  if (!scout) return Toggle::disabled;
  if (scout->state == idle_state) return Toggle::switch_on;
  if (scout->state == watching_state) return Toggle::switch_off;
  return Toggle::disabled;
}

std::string percent_text(Amount value, bool right_to_left) {
  return persian_signs_after({std::to_string(value), "%"}, right_to_left);
}

std::string gain_text(bool right_to_left) { return persian_signs_after({"+", "1", "%"}, right_to_left); }

std::string chance_text(Amount value, bool right_to_left) {
  return percent_text(value, right_to_left) + gain_text(right_to_left);
}

std::string labelled(const std::string& label, const std::string& value) { return label + ": " + value; }

}  // namespace brisolt
