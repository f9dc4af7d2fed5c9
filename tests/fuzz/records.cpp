// Any bytes as a record that a reply or a push brings: battle reports and their notices, the tasks' saved state,
// alliances, their store, science and members, the player card, the leaderboards and the throne. Nothing may crash,
// and what reads must write and read back the same.

#include <cstdlib>

#include "alliance/rules/alliance_store.h"
#include "alliance/rules/science.h"
#include "core/state/alliance.h"
#include "core/state/battle_report.h"
#include "core/state/items.h"
#include "data/db_tasks.h"
#include "economy/rewards/rules/task_state.h"
#include "military/reports/rules/norm_battle.h"
#include "profile/rules/leaderboard.h"
#include "profile/rules/player_card.h"
#include "profile/rules/throne_record.h"

namespace brisolt {
namespace {

template <typename Record>
void check_round_trip(const Json& given) {
  const auto record = read_as<Record>(given);
  if (!record) return;
  const Json saved = Json::parse(to_json(*record), Json::file_depth);
  const auto again = read_as<Record>(saved);
  if (!again || Json::parse(to_json(*again), Json::file_depth) != saved) std::abort();
}

/// A saved task state that decodes must encode to one that decodes the same.
void check_task_state(std::string_view hash) {
  if (const auto daily = decode_daily(hash)) {
    const std::string saved = encode(*daily);
    const auto again = decode_daily(saved);
    if (!again || encode(*again) != saved) std::abort();
  }
  if (const auto special = decode_special(hash, TASKS())) {
    const std::string saved = encode(*special);
    const auto again = decode_special(saved, TASKS());
    if (!again || encode(*again) != saved) std::abort();
  }
}

}  // namespace
}  // namespace brisolt

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brisolt;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  check_task_state(bytes);

  const Json given = Json::parse(bytes);
  if (const auto battle = norm_battle(given, 1'700'000'000)) {
    const Json saved = Json::parse(to_json(battle->report), Json::file_depth);
    if (!read_as<BattleReport>(saved)) std::abort();
  }
  lost_wounded_notice(given);
  check_round_trip<BattleReport>(given);
  check_round_trip<Alliance>(given);
  check_round_trip<AllianceStore>(given);
  check_round_trip<ScienceRecord>(given);
  check_round_trip<Things>(given);

  read_card(given, given, Id{7}, 1);
  read_card(given, given, std::nullopt, 1);
  read_leaderboard(given);
  read_throne(given);
  read_members(given);
  read_history(given, 1'700'000'000);
  return 0;
}
