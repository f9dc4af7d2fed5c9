#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/table.h"
#include "engine/base/clock.h"

namespace brisolt {

/// An alliance's science as the server tells it. Each reply holds some of the fields, and is merged in field by field.
struct ScienceRecord {
  Id guild_id = 0;         ///< The alliance shown; put in by its card.
  std::string guild_name;  ///< "(" tag ") " name.
  Amount guild_gold = 0;
  Table<int, int> science;      ///< Science id to its level, 0 to 5.
  Table<int, Seconds> sc_time;  ///< Science id to the study time of its next level.
  int queue = 0;                ///< The science being studied, 0 for none.
  Seconds time = 0;             ///< When that study ends, in server time.
  Amount points = 0;            ///< The alliance's science points.
  Amount upoints = 0;           ///< The player's donation points.
  int aviable = 0;              ///< The donations the player has left.
  int level = 0;
  Amount exp = 0, exp0 = 0, exp1 = 0;

  void fields(auto& field) {
    field("guild_id", guild_id);
    field("guild_name", guild_name);
    field("guild_gold", guild_gold);
    field("science", science);
    field("sc_time", sc_time);
    field("queue", queue);
    field("time", time);
    field("points", points);
    field("upoints", upoints);
    field("aviable", aviable);
    field("level", level);
    field("exp", exp);
    field("exp0", exp0);
    field("exp1", exp1);
  }
};

inline constexpr int science_top_level = 5;
inline constexpr Seconds unknown_study_time = 1000;

struct ScienceBranch {
  std::string_view caption;  ///< In the science texts.
  std::string_view icon;
  std::vector<std::pair<int, std::string_view>> sciences;  ///< Id and name, in the order shown.
};

std::span<const ScienceBranch> science_branches();

enum class ScienceState { none, full, enable, in_process, disable };
ScienceState science_state(const ScienceRecord& record, int id);

/// What the next level of a science costs.
struct StudyCost {
  Amount points = 0;
  Seconds time = unknown_study_time;
  Amount add_exp = 0;

  void fields(auto& field) {
    field("points", points);
    field("time", time);
    field("add_exp", add_exp);
  }
};

/// One way to give: paid in gold when it names gold, else in rubies.
struct DonationOption {
  std::optional<Amount> gold;
  std::optional<Amount> ruby;
  Amount upoints = 0;
  Amount points = 0;

  const char* currency() const { return gold ? "gold" : "ruby"; }
  Amount price() const { return gold ? *gold : ruby.value_or(0); }

  void fields(auto& field) {
    field("gold", gold);
    field("ruby", ruby);
    field("upoints", upoints);
    field("points", points);
  }
};

/// The donation sound of a multiplier: 1 and 2 have their own, anything else the grandest.
std::string_view donation_sound(std::optional<int> coef);

/// Who gave how much this week, the most first, with last week beside; a name only of last week is left out.
struct DonorRow {
  std::string name;
  Amount week = 0;
  Amount prev = 0;
};
std::vector<DonorRow> donor_rows(const Table<std::string, Amount>& week, const Table<std::string, Amount>& prev);

/// Units that follow their numbers, as the duration of a study is written.
struct DurationWords {
  std::string second, minut, hour, day;
};
std::string study_duration(Seconds time, const DurationWords& words);

}  // namespace brisolt
