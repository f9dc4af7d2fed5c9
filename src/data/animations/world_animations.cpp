#include <fmt/format.h>

#include "data/animations/animations.h"

namespace brisolt {
namespace {

constexpr int kMonsterKinds = 111;
constexpr int kFrames = 8;

void add(AnimationTable& table, std::string_view set, std::string_view name, int width, int height, int time) {
  table[fmt::format("battle.{}.{}", set, name)] = {fmt::format("animations/battle/{}/{}_sheet.png", set, name), width,
                                                   height, kFrames, time};
}

void add_armies(AnimationTable& table) {
  // A marching figure is drawn afresh every second, so a whole number of its steps fits in one.
  constexpr int step_time = 1000;
  for (int angle = 0; angle <= 180; angle += 30) {
    add(table, "army", fmt::format("{}", angle), 288, 304, step_time);
    add(table, "army", fmt::format("a{}", angle), 336, 368, 800);
    add(table, "caravan", fmt::format("{}", angle), 288, 256, step_time);
  }
  for (const std::string_view name : {"idle", "idle1", "idle2", "idle3"}) add(table, "army", name, 188, 196, 1400);
  add(table, "army", "pvp", 440, 360, 800);
}

/// The map scales a monster by its frame's width over the cell's, so a wider frame shows larger twice over.
void add_monsters(AnimationTable& table) {
  for (int kind = 1; kind <= kMonsterKinds; ++kind) {
    const bool large = kind >= 100 || kind == 20;
    const std::string set = fmt::format("npc_{}", kind);
    add(table, set, "idle", large ? 360 : 288, large ? 272 : 232, 1100 + kind % 5 * 60);
    add(table, set, "battle", large ? 400 : 336, large ? 380 : 320, 900);
  }
}

}  // namespace

void add_world_animations(AnimationTable& table) {
  add_armies(table);
  add_monsters(table);
  table["town_fire"] = {"animations/town_fire.png", 256, 320, 12, 1000};
  table["arrow_there"] = {"animations/arrow_there.png", 96, 128, 12, 900};
}

}  // namespace brisolt
