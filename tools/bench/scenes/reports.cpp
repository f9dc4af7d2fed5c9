#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "bench/meter.h"
#include "bench/running_game.h"
#include "bench/scenes.h"
#include "core/game.h"
#include "core/lib_player.h"
#include "core/state/battle_report.h"
#include "core/state/options.h"
#include "engine/engine.h"
#include "military/reports/lib_battle_reports.h"

namespace brisolt::bench {
namespace {

/// What the process holds now, after the allocator has handed back what it can: not the peak.
double resident_mb() {
  malloc_trim(0);
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace

/// A player who never opens the report lists. First 100,000 reports come one by one, as the server pushes them; then
/// the store holds 100,000 more, as an older version kept them all, and one more is pushed. The time that storing one
/// takes on the game's thread (its saves included), and what the process holds, once the writer has done.
Report reports() {
  constexpr int count = 100'000;
  RunningGame running;
  Game& game = running.game;
  const auto npc_fight = [&](int level) {
    BattleReport report =
        game.REPORTS
            .norm_battle(Json::parse(fmt::format(R"({{"winner":5,"result":{{"typeaction":1,"kind":9,"level":{},"exp":12,
            "resources":{{"gold":500,"food":200}},"wounded":{{"1":3}}}}}})",
                                                 level)),
                         true)
            .value();
    report.not_read = true;
    return report;
  };
  game.engine.wait_for_workers();
  const double base_mb = resident_mb();

  std::vector<double> adds;
  for (int i = 0; i < count; ++i) {
    BattleReport report = npc_fight(i);
    adds.push_back(time_of([&] { game.REPORTS.add(std::move(report)); }));
    if (i % 1000 == 0) running.driver.wait(drive::Driver::frame);
  }
  game.engine.wait_for_workers();
  const double arrived_mb = resident_mb();

  BattleList& list = game.REPORTS.list();
  for (int i = 0; i < count; ++i) (i % 2 == 0 ? list.activity : list.battles).push_back(npc_fight(i));
  const double stored_mb = resident_mb();
  const double add_ms = time_of([&] { game.REPORTS.add(npc_fight(count)); });
  const double save_ms = time_of([&] { game.DATA.save_options(); });
  game.engine.wait_for_workers();
  return {{"base_rss_mb", base_mb},
          {"arriving_add_ms_median", percentile(adds, 0.5)},
          {"arriving_add_ms_max", *std::ranges::max_element(adds)},
          {"arrived_rss_mb", arrived_mb},
          {"kept", static_cast<double>(list.activity.size() + list.battles.size())},
          {"stored_rss_mb", stored_mb},
          {"add_to_stored_ms", add_ms},
          {"save_options_ms", save_ms}};
}

}  // namespace brisolt::bench
