// Any bytes as a record that a reply or a push brings: battle reports and their notices, the store of reports that
// they are filed in, the tasks' saved state, the chat's lines, alliances, their store, science and members, the
// player card, the leaderboards and the throne. Nothing may crash, and what reads must write and read back the same.

#include <cstdlib>

#include "alliance/rules/alliance_store.h"
#include "alliance/rules/science.h"
#include "chat/rules/chat_rules.h"
#include "core/state/alliance.h"
#include "core/state/battle_report.h"
#include "core/state/items.h"
#include "data/db_tasks.h"
#include "economy/rewards/rules/task_state.h"
#include "military/reports/rules/norm_battle.h"
#include "military/reports/rules/report_store.h"
#include "military/reports/rules/scout_reports.h"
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

/// The stored lists as the options file brings them back, with a fetched report filed into them, and the stored
/// battles put through the reader again as every sync does.
void check_report_store(const Json& given) {
  auto list = read_as<BattleList>(given["list"]);
  if (!list) return;
  if (const auto fetched = read_as<BattleReport>(given["report"])) {
    const std::size_t before = list->battles.size() + list->activity.size();
    const Shelf shelf = store_fetched(*list, *fetched);
    if ((shelf == Shelf::none) != (list->battles.size() + list->activity.size() == before)) std::abort();
  }
  for (const BattleReport& stored : list->battles) {
    if (const auto again = norm_battle(Json::parse(to_json(stored), Json::file_depth), 1'700'000'000)) {
      is_stored_battle(*list, again->report);
    }
  }
  if (count_unread(list->battles) > static_cast<int>(list->battles.size())) std::abort();
}

/// A line of a room, and what is read out of its text.
void check_chat_line(const Json& given, std::string_view bytes) {
  const ChatLine line = read_chat_line(given);
  const std::string text = chat_text(line.msg);
  if (unb64(b64(text)) != text || unb64(b64(bytes)) != bytes) std::abort();
  find_map_link(text, 700, 700);
  find_map_link(text, 700, 700, false);
  report_link_id(text);
  in_own_direction(text, holds_right_to_left(text));
  strip_line(text, 4, 20, true, true);
  strip_line(text, 0, 1, false, false);
  const std::vector<const ChatLine*> held{&line};
  if (place_of_line(held, line) > held.size()) std::abort();
  is_new_line(held, line);
}

}  // namespace
}  // namespace brisolt

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brisolt;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  check_task_state(bytes);

  const Json given = Json::parse(bytes);
  check_report_store(given);
  check_chat_line(given, bytes);
  read_scout_events(given);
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
