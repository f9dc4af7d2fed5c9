/*
 * Turns a server message into one report, with times in seconds, and gives nothing when it cannot
 * be read as one. The message is merged into the report first; the two notice kinds then leave
 * through norm_notice(), and the others have their result found, read and filled with defaults
 * before winner, looser, time and id are settled. Fields that a record does not know wait in its
 * `unknown` table, from which lift_side() takes what belongs to the report.
 */
#include "military/reports/rules/norm_battle.h"

namespace brisolt {
namespace {

constexpr Millis millis_per_second = 1000;
/// No moment in seconds is this late, and none in milliseconds this early.
constexpr std::int64_t latest_in_seconds = 10'000'000'000;

template <typename T, typename Default>
void fill(std::optional<T>& field, const Default& value) {
  if (!field) field = value;
}

void fill_defaults(BattleResult& result) {
  if (result.typeaction == ReportKind::mine) {
    fill(result.type, 1);
  } else if (result.typeaction == ReportKind::npc_fight) {
    fill(result.kind, 1);
    fill(result.level, 1);
  } else if (result.is_between_players()) {
    // names_both_sides() in report_rows.cpp compares with these two texts to tell a filled-in name
    // from a real one, so they must change together.
    fill(result.nik, "no nik 1");
    fill(result.nik_b, "no nik 2");
    fill(result.flag, "020B050902");
    fill(result.flag_b, "010C080F02");
    fill(result.skin, 1);
    fill(result.skin_b, 1);
  }
}

std::optional<NormalisedBattle> norm_notice(const Json& message, BattleReport report) {
  const Json result = message["result"] ? message["result"] : message["content"];
  if (!read(result.unwrapped(), report.result)) return {};
  // A notice without a date gets time 0 and not the device's clock.
  report.time = report.date.value_or(0) / millis_per_second;
  report.result.time = report.time;
  return NormalisedBattle{.report = std::move(report)};
}

Json result_in(const Json& message) {
  if (message["content"]) return message["content"].unwrapped();
  return (message["result"] ? message["result"] : message["data"]["result"]).unwrapped();
}

/// The envelope's word goes before the message's, and that before the result's.
void lift_side(const char* name, const Json& data, BattleResult& result, std::optional<Id>& side) {
  read(data[name], side);
  // Taken out even when the side is already known, so that the name does not stay among the
  // result's unknown fields.
  const auto in_result = result.unknown.extract(name);
  if (!side && in_result) read(in_result.mapped(), side);
}

Seconds time_of(const BattleResult& result, Seconds now) {
  const std::int64_t time = result.time.value_or(result.date.value_or(now));
  // 1700000000000 is above the limit and becomes 1700000000; 1700000000 is below it and stays.
  return time > latest_in_seconds ? time / millis_per_second : time;
}

}  // namespace

std::optional<NormalisedBattle> norm_battle(const Json& message, Seconds now) {
  BattleReport report;
  merge(message, report);
  // Drops a message only when both are present and 0; an absent side is an empty optional, which
  // does not equal 0.
  if (report.winner == 0 && report.looser == 0) return {};
  if (report.type == ReportKind::lost_wounded || report.type == ReportKind::lair_loot) {
    return norm_notice(message, std::move(report));
  }

  if (!message["date"] && !message["result"] && !message["success"]) return {};
  const Json result = result_in(message);
  if (result.size() == 0 || !read(result, report.result)) return {};
  fill_defaults(report.result);

  const Json data = message["data"];
  if (data) report.user_level = read_as<int>(data["level"]);
  lift_side("winner", data, report.result, report.winner);
  lift_side("looser", data, report.result, report.looser);
  report.unknown.erase("data");
  report.unknown.erase("content");
  report.time = time_of(report.result, now);
  if (!report.id) report.id = report.result.id;

  NormalisedBattle battle{.report = report, .load = report.result.load};
  if (report.result.typeaction == ReportKind::npc_fight || report.result.is_between_players()) {
    // For other kinds, such as a mine or a raid boss, the wounded table stays empty, while the
    // load is passed on for every kind that gets this far.
    battle.wounded = report.result.army_wound;
  }
  return battle;
}

std::optional<BattleReport> lost_wounded_notice(const Json& message) {
  const auto result = read_as<BattleResult>(message["result"].unwrapped());
  if (!result) return {};
  // Everything comes from the result, as the envelope is not read.
  return BattleReport{.id = result->id,
                      .type = result->typeaction,
                      .date = result->date,
                      .time = result->date.value_or(0) / millis_per_second,
                      .result = *result,
                      .isred = true};
}

}  // namespace brisolt
