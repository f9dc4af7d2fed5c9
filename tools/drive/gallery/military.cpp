#include "core/state/config.h"
#include "drive/gallery.h"
#include "military/svc_boost_units.h"
#include "military/svc_units.h"

namespace brisolt::drive {
namespace {

constexpr int barracks_slot = 6;

Building school_at(Game& game, int slot) { return *game.CONFIG.buildings.at_slot(slot); }

void add_recruiting(Gallery& gallery) {
  const auto open = [](Game& game, Amount total, BuildingState state = BuildingState::IDLE) {
    Building school = school_at(game, barracks_slot);
    school.state = state;
    school.resource = 2;
    game.SCENES.show<svcUnits>({.build = school, .count = total});
  };
  gallery.scene("recruit", [=](Client& player, Game& game) {
    for (UnitId unit = 1; unit <= 8; ++unit) game.CONFIG.units[unit] = 40;
    open(game, 100);
    player.tap_node("step_100");
    player.wait(400);
  });
  gallery.scene("recruit_locked", [=](Client& player, Game& game) {
    open(game, 100);
    player.wait(400);
    for (int turn = 0; turn < 4; ++turn) {
      player.tap_node("next");
      player.wait(400);
    }
  });
  gallery.scene("recruit_busy_dearer_food", [=](Client& player, Game& game) {
    open(game, 45'000, BuildingState::IN_PRODUCES);
    player.tap_node("step_10");
    player.wait(400);
  });
  gallery.scene("dismissal", [=](Client& player, Game& game) {
    for (UnitId unit = 1; unit <= 8; ++unit) game.CONFIG.units[unit] = 25;
    open(game, 100);
    player.wait(400);
    player.tap_node("dismiss");
    player.tap_node("dismiss_step_10");
  });
}

void add_boost(Gallery& gallery) {
  gallery.scene("boost_units", {.changes_state = true}, [](Client& player, Game& game) {
    Building& school = *game.CONFIG.buildings.at_slot(barracks_slot);
    school.state = BuildingState::IN_PRODUCES;
    school.resource = 2;
    school.order = 600;
    school.timeActive = game.now() - 600;
    school.timeFlag = 0;  // Counted from `timeActive`.
    game.CONFIG.items.items.erase(112);
    game.SCENES.show<svcBoostUnits>(school);
    player.tap_node("btn_boost_r5");
  });
}

}  // namespace

void gallery_military(Gallery& gallery) {
  add_recruiting(gallery);
  add_boost(gallery);
}

}  // namespace brisolt::drive
