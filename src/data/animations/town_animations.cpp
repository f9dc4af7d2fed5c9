/*
 * Fills the shared animation table with everything that moves in the town: buildings, the port
 * chest, walking townsfolk and the parade. Fixed entries are inserted from lists, while the
 * townsfolk's keys and sheet paths are composed in loops from the same words. The four groups use
 * distinct keys, so the order in which they are added does not matter.
 */
#include <fmt/format.h>

#include "data/animations/animations.h"

namespace brisolt {
namespace {

// `insert` keeps an entry whose key is already present, unlike the assignments used for the
// townsfolk. Several keys may share a sheet: both pipe smokes play the same 12 frames, one in 1400
// ms and the other in 1000. The hammer's sheet also serves the interface's "hammer", so a change
// to its frames must be made in both places.
void add_building_animations(AnimationTable& table) {
  table.insert({
      {"town.exclamation_mark", {"interface/tasks/attention_anim.png", 128, 128, 16, 1100}},
      {"town.hammer", {"town/anim/hammer.png", 128, 128, 12, 900}},
      {"town.flag", {"town/anim/flag.png", 82, 20, 10, 800}},
      {"town.flagsmall", {"town/anim/flagsmall.png", 48, 12, 10, 1000}},
      {"town.food_farm_vint", {"town/anim/food_farm_anim_vint.png", 128, 160, 8, 1000}},
      {"town.flag_orange", {"town/anim/flag_orange.png", 48, 12, 10, 1100}},
      {"town.blacksmith_1", {"town/anim/blacksmith1.png", 64, 82, 12, 1000}},
      {"town.smoke_single", {"town/anim/smoke_single.png", 112, 112, 12, 1400}},
      {"town.drill_yard", {"town/anim/drill_yard.png", 128, 108, 10, 1800}},
      {"town.stables", {"town/anim/stables.png", 128, 96, 10, 1600}},
      {"town.archery", {"town/anim/archery.png", 128, 108, 10, 1600}},
      {"town.pipe_smoke", {"town/anim/pipe_smoke.png", 128, 128, 12, 1400}},
      {"town.pipe_smoke_2", {"town/anim/pipe_smoke.png", 128, 128, 12, 1000}},
      {"town.foundry_smoke", {"town/anim/foundry_smoke.png", 128, 128, 12, 1000}},
      {"town.window_light", {"town/anim/window_light.png", 32, 36, 12, 1800}},
      {"town.weaving", {"town/anim/weaving.png", 80, 80, 10, 1600}},
      {"town.collect", {"interface/port/chest_idle.png", 256, 256, 15, 1500}},
      {"town.work_zzz", {"town/anim/work_zzz.png", 96, 96, 20, 2000}},
  });
}

void add_garden_chest(AnimationTable& table) {
  table.insert({
      {"town_port.chest_top", {"interface/port/chest_top.png", 256, 256, 10, 1000}},
      {"town_port.chest_idle", {"interface/port/chest_idle.png", 256, 256, 10, 1000}},
      {"town_port.chest_light", {"interface/port/chest_light.png", 256, 256, 12, 1000}},
  });
}

void add_townsfolk(AnimationTable& table) {
  for (const char* kind : {"guard", "nobleman", "woman1", "worker", "peasant"}) {
    // Five kinds in five directions give 25 entries. For example, "town_npc.guard.45" plays
    // "town/npc/guard_45.png", 8 frames at 100 ms each.
    for (const int direction : {0, 45, 90, 135, 180}) {
      table[fmt::format("town_npc.{}.{}", kind, direction)] = {fmt::format("town/npc/{}_{}.png", kind, direction), 80,
                                                               128, 8, 800};
    }
  }
  table["town_npc.peasant.work"] = {"town/npc/peasant_work.png", 128, 128, 10, 1100};
  for (const char* action : {"walk", "feed"}) {
    // Here the action comes before the direction, as in "town_npc.cow.feed.135". Each frame lasts
    // 200 ms, twice as long as a walking person's.
    for (const int direction : {45, 135}) {
      table[fmt::format("town_npc.cow.{}.{}", action, direction)] = {
          fmt::format("town/npc/cow_{}_{}.png", action, direction), 112, 96, 8, 1600};
    }
  }
}

// The riders need a larger frame, but all three salutes have 12 frames in 1400 ms, so they keep
// step when started together.
void add_parade(AnimationTable& table) {
  table.insert({
      {"town_npc.parade.archers", {"town/parade/archers_salute.png", 112, 144, 12, 1400}},
      {"town_npc.parade.swordsman", {"town/parade/swordsman_salute.png", 112, 144, 12, 1400}},
      {"town_npc.parade.riders", {"town/parade/riders_salute.png", 160, 192, 12, 1400}},
  });
}

}  // namespace

void add_town_animations(AnimationTable& table) {
  add_building_animations(table);
  add_garden_chest(table);
  add_townsfolk(table);
  add_parade(table);
}

}  // namespace brisolt
