/*
 * Builds the lists of daily and special tasks once and shares them read-only. Two functions spell
 * out the raw definitions, with small helpers for entries that differ only in building or level.
 * make_tasks then fills in what follows from other fields, the title key for both kinds and the
 * place and gift for the special ones, and files each task under its id. TASKS runs that on its
 * first call and returns the same tables from then on.
 */
#include "data/db_tasks.h"

#include <fmt/format.h>

namespace brisolt {
namespace {

constexpr const char* any = TaskDefinition::any;
// Added to a task's place in the chain. Places start at 1, so the first gift is 201.
constexpr int gift_id_base = 200;

// Takes the picture numbered 1 whatever level a task asks for: "castle" gives
// "town/builds/castle_1.png".
std::string picture_of(const std::string& building) { return "town/builds/" + building + "_1.png"; }

// A task to start a new building. The step keeps its default of 1, so a single start completes it.
// Without slots the list is empty.
TaskDefinition build(const std::string& building, std::vector<int> slots = {}) {
  // Designated initialisers must follow the order in which TaskDefinition declares its fields,
  // here and in the lists below. Moving a field in the header means reordering them.
  return {.id = "build_" + building,
          .action = "build",
          .result = "start_build",
          .target = building,
          .icon = picture_of(building),
          .slots = std::move(slots)};
}

/// A kind of building, and what the ids of tasks call it.
struct Upgradable {
  // Goes into the task's target and its picture, so it must be the building's full name.
  const char* building;
  // Falls back on the name above. Members are initialised in order of declaration, so building has
  // to stay first. castle has "castle" for both, while siege has "machinefactory" and "siege".
  const char* in_id = building;
};

constexpr Upgradable castle{"castle"};
constexpr Upgradable barracks{"barracks"};
constexpr Upgradable butts{"butts"};
constexpr Upgradable siege{"machinefactory", "siege"};
constexpr Upgradable military{"militarycenter", "military"};
constexpr Upgradable weaving{"weaving_workshop", "weaving"};
constexpr Upgradable foundry{"foundry"};
constexpr Upgradable guild{"guild_of_miners", "guild"};
constexpr Upgradable cotton_farm{"cotton_farm"};
constexpr Upgradable food_farm{"food_farm"};
constexpr Upgradable hospital{"hospital"};

// For example, upgrade(weaving, 2) gives the id "upgrade_weaving_2", the target
// "weaving_workshop", the level 2 and the icon "town/builds/weaving_workshop_1.png". The kind and
// level together make the id, so the same pair must not appear twice in the chain.
TaskDefinition upgrade(Upgradable kind, int level) {
  return {.id = fmt::format("upgrade_{}_{}", kind.in_id, level),
          .action = "build",
          .result = "start_upgrade",
          .target = kind.building,
          .level = level,
          .icon = picture_of(kind.building)};
}

// The progress needed is set by step alone. A number in an id is just part of the name:
// kill_mobs_12 completes at 20. Changing an id also changes the title key that make_tasks derives
// from it, so the texts must follow.
std::vector<TaskDefinition> daily_tasks() {
  return {
      {.id = "write_chat_alliance_1", .action = "chat", .result = "send_msg", .room = "alliance"},
      {.id = "upgrade_build_2", .action = "build", .result = "start_upgrade", .step = 2, .target = any},
      {.id = "kill_mobs_12", .action = "battle", .result = "victory", .step = 20, .kind = any, .level = any},
      {.id = "collect_gift_port_3", .action = "build", .result = "get_gift", .step = 3, .target = "mysticalgarden"},
      {.id = "buy_market_goods_20", .action = "market", .result = "buy", .step = 20000, .resource = any},
      {.id = "collect_guild_tree_1000",
       .action = "build",
       .result = "collect",
       .step = 1000,
       .target = "guild_of_miners",
       .resource = "wood"},
      {.id = "open_ancient_chest_1", .action = "items", .result = "open", .target = "chest_break"},
      {.id = "hire_soldiers_400",
       .action = "build",
       .result = "hire_soldiers",
       .step = 400,
       .target = any,
       .unit = any},
      {.id = "use_teleport_1", .action = "items", .result = "use", .target = "potion_teleport"},
      {.id = "use_artefact_2", .action = "artefacts", .result = "use", .step = 2, .target = any},
      {.id = "donate_science_1", .action = "alliance", .result = "donate", .step = 5, .target = "science"},
      {.id = "collect_mines_iron_400", .action = "map", .result = "collect_mine", .step = 280, .target = "ore_1"},
  };
}

/// In the order of handing out. The server pays by position, so new tasks go at the end.
std::vector<TaskDefinition> special_chain() {
  // Used by both foundry and weaving_workshop. build takes its list by value, so each task owns a
  // copy.
  const std::vector workshop_slots{13, 14, 15, 16, 17, 18};
  const std::vector field_slots{19, 20, 21, 22, 23, 24};
  // A target may be a number as well as a word: buy_potion_heal_s has 2, the value of
  // item_ids::potion_heal_s. Fields left out keep their defaults, so a task without a step needs a
  // progress of 1.
  return {
      build("hospital"),
      build("food_farm"),
      build("cotton_farm", field_slots),
      build("foundry", workshop_slots),
      {.id = "order_rough_metal",
       .action = "production",
       .result = "start_production",
       .step = 20,
       .resource = "metal_1",
       .icon = "raw/metal_1.png"},
      build("weaving_workshop", workshop_slots),
      {.id = "order_rough_fabric",
       .action = "production",
       .result = "start_production",
       .step = 20,
       .resource = "clouth_1",
       .icon = "raw/clouth_1.png"},
      {.id = "ruby_to_gold",
       .action = "transaction",
       .result = "buy",
       .resource = "gold",
       .icon = "raw/gold.png",
       .help = "t_ruby_to_gold"},
      {.id = "move_parade_to_army",
       .action = "move_units",
       .step = 250,
       .unit = any,
       .to = "army",
       .icon = "town/builds/militarycenter_1.png"},
      {.id = "kill_npc_1",
       .action = "battle",
       .result = "victory",
       .step = 2,
       .kind = any,
       .level = 1,
       .icon = "bonus/attacknpc.png"},
      {.id = "buy_potion_heal_s",
       .action = "shop",
       .result = "buy",
       .step = 2,
       .target = 2,
       .icon = "items/potion_heal_s.png"},
      {.id = "heal_wounded",
       .action = "units",
       .result = "heal_wounded",
       .step = 20,
       .icon = "items/potion_heal_m.png",
       .help = "t_treatment"},
      {.id = "search_mine",
       .action = "map",
       .result = "collect_mine",
       .step = 100,
       .target = "wood",
       .icon = "raw/wood.png"},
      {.id = "collect_farm1", .action = "build", .result = "collect_farm", .target = any, .icon = "raw/food.png"},
      upgrade(weaving, 2),
      upgrade(foundry, 2),
      upgrade(castle, 3),
      upgrade(barracks, 2),
      {.id = "hire_soldiers_200",
       .action = "build",
       .result = "hire_soldiers",
       .step = 200,
       .target = any,
       .unit = any,
       .icon = "town/builds/barracks_1.png"},
      upgrade(guild, 2),
      upgrade(food_farm, 2),
      upgrade(cotton_farm, 2),
      {.id = "boost_build_1", .action = "build", .result = "start_boost", .target = any, .icon = "items/boost_b5.png"},
      {.id = "add_skill_1",
       .action = "skills",
       .result = "add_skill",
       .target = any,
       .icon = "town/builds/academy_1.png"},
      upgrade(military, 2),
      {.id = "kill_npc_2_higher",
       .action = "battle",
       .result = "victory",
       .step = 3,
       .kind = any,
       .level = 2,
       .icon = "bonus/attacknpc.png"},
      upgrade(castle, 4),
      {.id = "join_alliance", .action = "alliance", .result = "set_apply", .icon = "town/builds/eventcenter_1.png"},
      build("butts"),
      upgrade(hospital, 2),
      {.id = "boost_units_1",
       .action = "boost_units",
       .result = "start_boost",
       .target = any,
       .icon = "items/boost_r5.png"},
      {.id = "buy_market_wood",
       .action = "market",
       .result = "buy",
       .step = 500,
       .resource = "wood",
       .icon = "town/builds/market_1.png"},
      {.id = "open_chest_1", .action = "chests", .result = "open_chest", .target = any, .icon = "items/chest_1.png"},
      upgrade(barracks, 4),
      upgrade(castle, 5),
      {.id = "kill_npc_4_higher",
       .action = "battle",
       .result = "victory",
       .step = 5,
       .kind = any,
       .level = 4,
       .icon = "bonus/attacknpc.png"},
      {.id = "collect_mine_ore",
       .action = "map",
       .result = "collect_mine",
       .step = 500,
       .target = "ore_1",
       .icon = "raw/ore_1.png"},
      {.id = "win_poker_1", .action = "game", .result = "win", .type = "poker", .icon = "town/builds/tavern_1.png"},
      {.id = "vip_2", .action = "vip", .result = "level", .target = 2, .icon = "items/vip_2.png"},
      {.id = "craft_ring_1",
       .action = "craft",
       .result = "create",
       .target = any,
       .type = "ring",
       .icon = "raw/stone_green.png"},
      upgrade(guild, 5),
      upgrade(weaving, 5),
      upgrade(foundry, 5),
      upgrade(butts, 5),
      upgrade(military, 5),
      {.id = "hire_soldiers_1000",
       .action = "build",
       .result = "hire_soldiers",
       .step = 1000,
       .target = any,
       .unit = any,
       .icon = "town/builds/barracks_1.png"},
      upgrade(castle, 8),
      build("stables"),
      upgrade(food_farm, 8),
      upgrade(cotton_farm, 8),
      upgrade(hospital, 8),
      {.id = "craft_amulet_1",
       .action = "craft",
       .result = "create",
       .target = any,
       .type = "amulet",
       .icon = "raw/stone_blue.png"},
      {.id = "kill_npc_8_higher",
       .action = "battle",
       .result = "victory",
       .step = 10,
       .kind = any,
       .level = 8,
       .icon = "bonus/attacknpc.png"},
      {.id = "pvp_attack_army_1",
       .action = "pvp",
       .result = "win",
       .target = "army",
       .type_of_action = "attack",
       .icon = "bonus/attack.png"},
      upgrade(castle, 10),
      upgrade(barracks, 10),
      upgrade(siege, 10),
      {.id = "win_poker_3_in_row",
       .action = "game",
       .result = "win",
       .step = 3,
       .type = "poker",
       .icon = "town/builds/tavern_1.png"},
      {.id = "craft_crown_1",
       .action = "craft",
       .result = "create",
       .target = any,
       .type = "crown",
       .icon = "raw/stone_red.png"},
      {.id = "pvp_attack_castle_1",
       .action = "pvp",
       .result = "win",
       .target = "castle",
       .type_of_action = "attack",
       .icon = "bonus/attack.png"},
      upgrade(castle, 15),
      {.id = "kill_npc_15_higher",
       .action = "battle",
       .result = "victory",
       .step = 20,
       .kind = any,
       .level = 15,
       .icon = "bonus/attacknpc.png"},
      upgrade(castle, 20),
      upgrade(castle, 28),
  };
}

// Completes the raw definitions and files them by id. Ids need to be unique within each list,
// because a repeated one would replace the earlier task.
TaskDefinitions make_tasks() {
  TaskDefinitions tasks;
  // The loop keeps the returned vector alive until it ends, so its elements can be changed in
  // place before they are copied into the table.
  for (TaskDefinition& task : daily_tasks()) {
    task.title_key = "tasks.daily." + task.id;
    // Copied only after the title key is set, or the stored task would lack it. Daily tasks get no
    // place and no gift, so both stay 0.
    tasks.daily[task.id] = task;
  }
  // Counts the places as the chain is walked, so the order of the list decides both priory and
  // gift_id. Inserting a task in the middle would shift both for each task after it.
  int priory = 0;
  for (TaskDefinition& task : special_chain()) {
    task.title_key = "tasks.special." + task.id;
    // Raised before use, and the gift below relies on the new value. The first task,
    // build_hospital, gets place 1 and gift 201; the fifth, order_rough_metal, gets 5 and 205.
    task.priory = ++priory;
    task.gift_id = gift_id_base + priory;
    tasks.special[task.id] = task;
  }
  return tasks;
}

}  // namespace

// The reference stays valid until the program's statics are destroyed. Initialisation of a local
// static is thread-safe, so a first call from several threads still builds the tables once.
const TaskDefinitions& TASKS() {
  static const TaskDefinitions tasks = make_tasks();
  return tasks;
}

}  // namespace brisolt
