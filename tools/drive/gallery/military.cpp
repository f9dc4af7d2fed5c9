/*
 * Registers pictures of the military screens: skills, monsters, lairs, armies alone and in a
 * group, moving units between lists, recruiting and boosting. State is staged in two places: the
 * client's own configuration and, for armies and lairs, the records of the driver's server,
 * reached through army_on_server and some_lair. Both are written before the window is shown.
 * Several groups of scenes share a local open function, which brings up the window before a scene
 * taps or drags.
 */
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "drive/failure.h"
#include "drive/gallery.h"
#include "drive/sight.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "military/svc_boost_units.h"
#include "military/svc_exchange_units.h"
#include "military/svc_info_armies.h"
#include "military/svc_info_group_armies.h"
#include "military/svc_lair_info.h"
#include "military/svc_npc_info.h"
#include "military/svc_skills.h"
#include "military/svc_skills_classic.h"
#include "military/svc_units.h"
#include "server/realm.h"
#include "server/server.h"
#include "town/lib_town.h"

namespace brisolt::drive {
namespace {

constexpr int barracks_slot = 6;

// Returns a copy, unlike building_at, so a scene may change the school's state for its window and
// leave the town's building as it was.
Building school_at(Game& game, int slot) { return building_at(game, slot); }

/// The server's record of the player's army at a position, which a spoilt reply may have given an id it never made.
server::FieldArmy& army_on_server(Client& player, Game& game, int position) {
  const Id id = army_at(game, position).id;
  server::FieldArmy* army = player.driver.server().realm().world.armies.get(id);
  if (!army) throw Failure("the server has no army {}", id);
  return *army;
}

void add_recruiting(Gallery& gallery) {
  // Captured by value in the scenes below, since they may run after this function has returned.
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
    // The pause after each turn lets the window reach the next unit before the button is tapped
    // again.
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
    // A reference this time: the changes below go into the town's building itself, which the
    // window is then given.
    Building& school = building_at(game, barracks_slot);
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

Point centre_of(Client& player, std::string_view name) {
  const Bounds bounds = player.find(Label::name, name).bounds;
  return {(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
}

/// Picks a unit up and holds it over the other list.
void hold_over(Client& player, Game& game, std::string_view icon, std::string_view list) {
  // Both places are found before the touch begins, while the unit still lies in its list.
  const Point from = centre_of(player, icon);
  const Point to = centre_of(player, list);
  game.engine.input.touch(TouchPhase::began, 0, from);
  // The finger rests before it moves, so that the touch is taken as a hold, which picks the unit
  // up.
  player.wait(500);
  for (int step = 1; step <= 10; ++step) {
    // Ten equal steps, one to a frame. Dividing by 10.0 keeps the fraction, as whole numbers would
    // give 0 until the last step. No end of the touch follows: the finger stays down, so the
    // picture shows the unit still held.
    game.engine.input.touch(TouchPhase::moved, 0, from + (to - from) * (step / 10.0));
    player.wait(Driver::frame);
  }
}

void add_transfer(Gallery& gallery) {
  const auto open = [](Client& player, Game& game) {
    game.libTOWN.event_parade();
    player.wait(1500);
  };
  gallery.scene("transfer", open);
  // The drop zone's large sign lies over the list's middle, and the dragged unit follows the finger over it.
  const Setup dragging{.overlaps = {"drop_zone", "dragged_unit"}};
  gallery.scene("transfer_dragging", dragging, [=](Client& player, Game& game) {
    open(player, game);
    hold_over(player, game, "parade_1", "army_list");
  });
  gallery.scene("transfer_army_away", dragging, [=](Client& player, Game& game) {
    open(player, game);
    game.SCENES.get<svcExchangeUnits>().update_army(ArmyState::WALK);
    hold_over(player, game, "parade_2", "army_list");
  });
  gallery.scene("transfer_amount", [=](Client& player, Game& game) {
    open(player, game);
    player.long_drag(centre_of(player, "parade_9"), centre_of(player, "army_list"), 500);
  });
}

void add_army_information(Gallery& gallery) {
  const auto open = [](Client& player, Game& game, ArmyInfoPanel::Tab tab) {
    game.CONFIG.arms.select = 1;
    game.SCENES.show<svcInfoArmies>();
    player.wait(600);
    // The scenes count on the window opening at personnel, so just the other tabs are selected,
    // after the first wait has let it open.
    if (tab != ArmyInfoPanel::Tab::personnel) game.SCENES.get<svcInfoArmies>().select_tab(tab);
    player.wait(600);
  };
  gallery.scene("army", [=](Client& player, Game& game) { open(player, game, ArmyInfoPanel::Tab::personnel); });
  gallery.scene("army_backpack", {.changes_state = true}, [=](Client& player, Game& game) {
    // Replaces the whole backpack in the server's record, before open shows the window.
    army_on_server(player, game, 1).backPack = {{"wood", 1200}, {"gold", 3500}, {"clouth_1", 40}};
    open(player, game, ArmyInfoPanel::Tab::backpack);
  });
  gallery.scene("army_formation", [=](Client& player, Game& game) {
    open(player, game, ArmyInfoPanel::Tab::formation);
    player.tap_node("formation_2");
  });
}

/// The player's first army leads the second and the third.
Id gather(Client& player, Game& game) {
  // References into the server's own records, so writing to them changes the server. An army
  // missing there at position 1, 2 or 3 ends the scene with a Failure.
  server::FieldArmy& leader = army_on_server(player, game, 1);
  leader.state = ArmyState::GATHERING;
  leader.backPack = {{"wood", 800}, {"food", 2000}};
  for (const int follower : {2, 3}) {
    server::FieldArmy& army = army_on_server(player, game, follower);
    army.state = static_cast<ArmyState>(41);
    army.target = leader.id;
  }
  return leader.id;
}

void add_group_information(Gallery& gallery) {
  const auto open = [](Client& player, Game& game, ArmyInfoPanel::Tab tab) {
    game.CONFIG.arms.select = 1;
    // The call to gather runs while the argument is being made, so the server's armies are in
    // place before the window is shown.
    game.SCENES.show<svcInfoGroupArmies>({.id = gather(player, game)});
    player.wait(600);
    if (tab != ArmyInfoPanel::Tab::personnel) game.SCENES.get<svcInfoGroupArmies>().select_tab(tab);
    player.wait(600);
  };
  for (const auto& [name, tab] : {std::pair{"group", ArmyInfoPanel::Tab::personnel},
                                  {"group_backpack", ArmyInfoPanel::Tab::backpack},
                                  {"group_formation", ArmyInfoPanel::Tab::formation}}) {
    gallery.scene(name, {.changes_state = true},
                  [=, tab = tab](Client& player, Game& game) { open(player, game, tab); });
  }
}

// Gives the first lair the server's table comes to, whichever it is, by reference into that table.
// Without one it throws, so callers need no check.
const server::Site& some_lair(Client& player) {
  for (const auto& [id, site] : player.driver.server().realm().world.sites) {
    if (site.type == server::SiteType::lair) return site;
  }
  throw std::runtime_error("the world has no lair");
}

void add_lair(Gallery& gallery) {
  gallery.scene("lair", [](Client& player, Game& game) {
    const server::Site& lair = some_lair(player);
    game.SCENES.show<svcLairInfo>({.id = lair.id, .level = lair.level});
    player.wait(600);
  });
  gallery.scene("lair_searched", {.changes_state = true}, [](Client& player, Game& game) {
    const server::Site& lair = some_lair(player);
    server::FieldArmy& army = army_on_server(player, game, 1);
    army.state = ArmyState::IN_LAIR;
    army.target = lair.id;
    game.SCENES.show<svcLairInfo>({.id = lair.id, .level = lair.level});
    player.wait(600);
  });
}

void add_monsters(Gallery& gallery) {
  struct Monster {
    const char* name;
    int kind;
    int level;
    Amount power;
    Amount own;
  };
  // The pairs of power run from below the player's own to far above it: 700 against 1000, equal at
  // 9000, 2.4 times at 120'000 and 18 times at 900'000.
  for (const Monster& monster : {Monster{"npc_weak", 3, 4, 700, 1000},
                                 {"npc_even", 8, 12, 9000, 9000},
                                 {"npc_strong", 67, 20, 120'000, 50'000},
                                 {"npc_legendary", 111, 28, 900'000, 50'000}}) {
    gallery.scene(monster.name, {.changes_state = true}, [monster](Client& player, Game& game) {
      game.CONFIG.cur_power = monster.own;
      game.SCENES.show<svcNpcInfo>({.kind = monster.kind, .level = monster.level, .power = monster.power});
      player.wait(600);
    });
  }
}

void add_skills(Gallery& gallery) {
  gallery.scene("skills", {.changes_state = true}, [](Client& player, Game& game) {
    game.CONFIG.skills.skill["infantry_def1"] = {.key = 5, .value = 5};
    game.CONFIG.skills.skill["infantry_att1"] = {.key = 5, .value = 2};
    game.SCENES.show<svcSkills>();
    player.wait(600);
    player.tap_node("skill_infantry_att1");
  });
  // The older window keeps a registry of its own, which no way back of the game's knows: it is no door.
  gallery.scene("skills_older", {.changes_state = true, .door = false}, [](Client& player, Game& game) {
    // Static, so that the window outlives this function and is still there for the picture.
    static std::optional<libScenes> own;
    static std::optional<svcSkillsClassic> classic;
    // The window is given the registry, so it goes first and the registry is replaced after it;
    // the other way round it would be left with a destroyed one.
    classic.reset();
    own.emplace(game);
    classic.emplace(game, *own);
    // A copy is changed and handed over, so the configuration keeps its skills.
    Skills record = game.CONFIG.skills;
    record.skill["infantryDefence2"] = {.key = 5, .value = 5};
    classic->show(record);
    player.wait(600);
  });
  gallery.scene("skills_economy", [](Client& player, Game& game) {
    game.SCENES.show<svcSkills>();
    player.wait(600);
    player.tap_node("tab_main");
  });
}

}  // namespace

void gallery_military(Gallery& gallery) {
  add_skills(gallery);
  add_monsters(gallery);
  add_lair(gallery);
  add_group_information(gallery);
  add_army_information(gallery);
  add_transfer(gallery);
  add_recruiting(gallery);
  add_boost(gallery);
}

}  // namespace brisolt::drive
