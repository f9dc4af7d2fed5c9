/*
 * Registers the scenes of the town: views of buildings at different stages of work, and the
 * questions asked before an upgrade or a demolition. A view usually writes its states into the
 * client's record with `pretend`, then has `look_at` open the town again, and starts any animation
 * last, on the town just opened. The questions call libTOWN directly and leave the view alone,
 * emptying a store or changing buildings first where the answer depends on it.
 */
#include "core/state/config.h"
#include "data/unit_catalogue.h"
#include "drive/gallery.h"
#include "town/lib_town.h"
#include "town/rules/building_kinds.h"
#include "town/rules/production.h"
#include "town/view/svc_town.h"

namespace brisolt::drive {
namespace {

// Numbers of slots, not of kinds of building: the guild and the second guild are two slots, and so
// are the farms.
constexpr int castle = 1, garden = 3, barracks = 6, stables = 7, hospital = 8, military_center = 12, weavers = 13,
              foundry = 14, guild = 15, second_guild = 17, farm = 19, cotton_farm = 20, second_farm = 21;

constexpr Setup changing{.changes_state = true};

svcTown& town_of(Game& game) { return game.SCENES.get<svcTown>(); }

/// Changes the client's record alone, as if that work had begun `since` seconds ago.
void pretend(Game& game, int slot, BuildingState state, Seconds since, Seconds left = 0) {
  Building& building = building_at(game, slot);
  building.state = state;
  building.timeActive = game.now() - since;
  // Zero means that no end is set. With 420 seconds left the end is now + 420; a farm begun 130
  // seconds ago with nothing left given has now - 130 as its start and 0 here.
  building.timeFlag = left > 0 ? game.now() + left : 0;
}

/// Opens the town afresh, as it is on a return from the map.
void look_at(Game& game, int slot, bool selected = false) {
  // Scenes make their changes to the record before this call, so that the town opens on them.
  game.SCENES.hide(Scene::TOWN);
  game.SCENES.show<svcTown>();
  town_of(game).teleport_town({.id = slot});
  if (selected) town_of(game).select_slot(slot);
}

void add_views(Gallery& gallery) {
  gallery.scene("beginner", {.from = From::first_load}, [](Client& player, Game& game) {
    player.dismiss_greetings();
    town_of(game).teleport_town({.id = 25});
  });
  // Does nothing, so the picture is the town just as the default setup leaves it.
  gallery.scene("veteran", [](Client&, Game&) {});
  gallery.scene("castle", changing, [](Client&, Game& game) { look_at(game, castle, true); });
  gallery.scene("mirrored_buttons", changing, [](Client&, Game& game) { look_at(game, second_guild, true); });
  gallery.scene("at_work", changing, [](Client&, Game& game) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, a countdown with hours, minutes and
    // seconds all in use.
    pretend(game, guild, BuildingState::IN_UPGRADE, 0, 3725);
    pretend(game, military_center, BuildingState::IN_UPGRADE, 0, 420);
    pretend(game, foundry, BuildingState::END_PRODUCES, 0);
    pretend(game, weavers, BuildingState::IN_PRODUCES, 0, 95);
    Building& workshop = building_at(game, weavers);
    // The size and speed of the order are set by hand, because `pretend` writes only the state and
    // the two times.
    workshop.order = 200;
    workshop.speed = 1;
    look_at(game, guild, true);
  });
  // What the stables yield rises under the selected barracks' buttons, which lie above everything in the town.
  gallery.scene("training", {.changes_state = true, .overlaps = {"gain>town/buttons/"}}, [](Client&, Game& game) {
    pretend(game, stables, BuildingState::END_PRODUCES, 0);
    pretend(game, barracks, BuildingState::IN_PRODUCES, 0, 200);
    Building& school = building_at(game, barracks);
    school.order = 1600;
    school.resource = 1;
    look_at(game, barracks, true);
    // Comes after look_at, which hides the town and shows it again; the animation belongs to the
    // town now on the screen.
    town_of(game).anim_unit(stables, first_unit_of(building_at(game, stables).type), 120);
  });
  gallery.scene("fields", changing, [](Client&, Game& game) {
    pretend(game, farm, BuildingState::IN_PRODUCES, 130);
    pretend(game, cotton_farm, BuildingState::IN_PRODUCES, 130);
    pretend(game, second_farm, BuildingState::IN_UPGRADE, 0, 1500);
    look_at(game, farm, true);
    town_of(game).anim_res(cotton_farm, {{"cotton", 640}});
  });
  gallery.scene("garden_countdown", changing, [](Client&, Game& game) {
    // A third of the cycle has passed, so two thirds are left to count down.
    pretend(game, garden, BuildingState::IN_PRODUCES, garden_cycle / 3);
    look_at(game, garden);
  });
  gallery.scene("garden_chest", changing, [](Client&, Game& game) {
    pretend(game, garden, BuildingState::END_PRODUCES, 0);
    look_at(game, garden);
  });
}

void add_questions(Gallery& gallery) {
  gallery.scene("upgrade", [](Client&, Game& game) { game.libTOWN.upgrade_build(hospital); });
  gallery.scene("upgrade_above_castle", [](Client&, Game& game) { game.libTOWN.upgrade_build(guild); });
  gallery.scene("demolish", [](Client&, Game& game) { game.libTOWN.delete_build(foundry); });
  gallery.scene("upgrade_too_dear", changing, [](Client&, Game& game) {
    game.CONFIG.res["wood"] = 0;
    game.libTOWN.upgrade_build(hospital);
  });
  gallery.scene("castle_prerequisites", changing, [](Client&, Game& game) {
    // With each food farm gone from the record and the guild under upgrade, the castle's question
    // meets a missing building and work in progress at once.
    std::erase_if(game.CONFIG.buildings, [](const auto& entry) { return entry.second.name == kinds::food_farm; });
    pretend(game, guild, BuildingState::IN_UPGRADE, 0, 900);
    game.libTOWN.upgrade_build(castle);
  });
  gallery.scene("builders_busy", changing, [](Client&, Game& game) {
    // Two upgrades with 15 minutes left are under way before the hospital's is asked for.
    for (const int slot : {guild, foundry}) pretend(game, slot, BuildingState::IN_UPGRADE, 0, 900);
    game.libTOWN.upgrade_build(hospital);
  });
}

}  // namespace

void gallery_town(Gallery& gallery) {
  add_views(gallery);
  add_questions(gallery);
}

}  // namespace brisolt::drive
