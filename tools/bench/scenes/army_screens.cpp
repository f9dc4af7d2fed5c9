#include "bench/meter.h"
#include "bench/running_game.h"
#include "bench/scenes.h"
#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "engine/widgets/scroll_view.h"
#include "military/svc_exchange_units.h"
#include "military/svc_info_group_armies.h"
#include "server/realm.h"
#include "server/server.h"
#include "server/state/field_army.h"

namespace brisolt::bench {
namespace {

constexpr UnitId unit_kinds = 28;
constexpr double pixels_per_frame = 23;

/// Every kind of unit at home and in each of the player's armies, and four armies gathered as one group. The client
/// knows of three.
void fill_armies(RunningGame& running) {
  auto& world = running.driver.server().realm().world;
  auto& me = world.players.at(running.game.CONFIG.user_info.id);
  for (UnitId unit = 1; unit <= unit_kinds; ++unit) me.units[unit] = 100 + unit;
  running.game.CONFIG.units = me.units;
  const Id leader = running.game.CONFIG.arms.at_position(1)->id;
  const Id fourth = world.new_id();
  world.armies[fourth] = {.id = fourth, .owner = me.id, .from = me.castle, .to = me.castle};
  for (server::FieldArmy* army : world.armies_of(me.id)) {
    for (UnitId unit = 1; unit <= unit_kinds; ++unit) army->chunk[unit] = 10 * unit;
    army->backPack = {{"wood", 500}, {"food", 900}, {"gold", 120}, {"clouth_1", 4}};
    army->state = army->id == leader ? ArmyState::GATHERING : server::in_group;
    army->target = army->id == leader ? 0 : leader;
  }
}

/// Scrolls the list down and up again without a pause. The first pass shows each picture and number for the first
/// time, which is what the worst frames pay for.
Report scroll(RunningGame& running, const Handle<ScrollView>& list, double build_ms) {
  const double reach = std::max(list->scroll_size().height - list->height(), 1.0);
  Report report = Meter(running.game.engine).run([&](int frame) {
    const double travel = std::fmod(frame * pixels_per_frame, 2 * reach);
    list->scroll_to({0, -(travel < reach ? travel : 2 * reach - travel)});
    running.driver.wait(drive::Driver::frame);
  });
  report.emplace_back("build_ms", build_ms);
  return report;
}

}  // namespace

/// The transfer window with three full armies and every kind of unit at home: its opening, then its parade list.
Report transfer() {
  RunningGame running;
  fill_armies(running);
  auto& screen = running.game.SCENES.get<svcExchangeUnits>();
  bool loaded = false;
  screen.init([&] { loaded = true; });
  while (!loaded) running.driver.wait(drive::Driver::frame);
  const double build_ms = time_of([&] {
    running.game.SCENES.show<svcExchangeUnits>();
    screen.update_army(ArmyState::DEFENSE);
  });
  const auto list = running.game.SCENES.control(Scene::EXCHANGE_UNITS, "parade_list").as<ScrollView>();
  return scroll(running, list, build_ms);
}

/// The group window with four armies' troops, from the request's reply to the drawn list, then that list.
Report group() {
  RunningGame running;
  fill_armies(running);
  auto& screen = running.game.SCENES.get<svcInfoGroupArmies>();
  running.game.SCENES.show<svcInfoGroupArmies>({.id = running.game.CONFIG.arms.at_position(1)->id});
  running.driver.wait(600);
  const double build_ms = time_of([&] { screen.refresh(); });
  const auto list = running.game.SCENES.control(Scene::INFO_GROUP_ARMIES, "army_list").as<ScrollView>();
  return scroll(running, list, build_ms);
}

}  // namespace brisolt::bench
