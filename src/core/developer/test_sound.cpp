/*
 * Plays the whole list of sounds in one go and shows how far it has come. `show` builds two lines
 * of text and a button; releasing the button starts a repeating timer with one tick for each
 * sound, and each tick goes to `play`. The handles made in `show` are what `play` writes to, so
 * `show` has to come first. The tick's number is the only state of a run: it picks the file, gives
 * the percentage and tells when the run is over.
 */
#include "core/developer/test_sound.h"

#include <fmt/format.h>

#include "core/game.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/stage.h"
#include "engine/scene/text.h"
#include "engine/widgets/button.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

// Serves both as the prefix of the file's name during a run and as the whole line when nothing
// runs, so `show` and `play` must share it.
constexpr std::string_view name_caption = "Имя звука:";
constexpr Color magenta = {1, 0, 1};

}  // namespace

// The order here is the order of playing. The length is part of the type, also in the header: a
// longer list does not compile, while a shorter one compiles and leaves empty names at the end,
// which `play` would pass on as files. Change both numbers together with the list.
const std::array<std::string_view, 134> testSound::sounds{
    "map/battle_1.mp3",
    "map/snake.mp3",
    "map/dragon.mp3",
    "map/monster_1.mp3",
    "map/monster_2.mp3",
    "map/giants.mp3",
    "map/sargels.mp3",
    "map/pumpkin_1.mp3",
    "map/pumpkin_2.mp3",
    "map/pumpkin_3.mp3",
    "map/tree_idle.mp3",
    "map/leshiy.mp3",
    "map/gnome_idle.mp3",
    "map/moving_1.mp3",
    "map/giants_attack.mp3",
    "map/sargels_attack.mp3",
    "map/snake_attack.mp3",
    "map/dragon_attack.mp3",
    "map/monster_1_attack.mp3",
    "map/monster_2_attack.mp3",
    "map/pumpkin_attack_1.mp3",
    "map/pumpkin_attack_2.mp3",
    "map/tree_attack.mp3",
    "map/leshiy_attack.mp3",
    "map/gnome_attack.mp3",
    "map/gold_mine_1.mp3",
    "map/gold_mine_2.mp3",
    "map/iron_mine_1.mp3",
    "map/iron_mine_2.mp3",
    "map/pyramid.mp3",
    "map/sawmill_1.mp3",
    "map/sawmill_2.mp3",
    "ui/buy.mp3",
    "ui/click.mp3",
    "ui/dress.mp3",
    "ui/elixir.mp3",
    "ui/get_item.mp3",
    "ui/gold_1.mp3",
    "ui/gold_2.mp3",
    "ui/gold_3.mp3",
    "ui/make.mp3",
    "ui/scroll.mp3",
    "ui/select_item.mp3",
    "ui/show_inventory.mp3",
    "ui/swipe_hero.mp3",
    "emotion/horn.mp3",
    "emotion/fireworks_1.mp3",
    "emotion/fireworks_2.mp3",
    "emotion/fireworks_3.mp3",
    "emotion/fireworks_4.mp3",
    "emotion/fireworks_5.mp3",
    "artefact/amphora.mp3",
    "artefact/cube.mp3",
    "artefact/cup.mp3",
    "artefact/gorn.mp3",
    "artefact/helmet.mp3",
    "artefact/horse.mp3",
    "artefact/spear.mp3",
    "atmosphere/city_1.mp3",
    "atmosphere/brisolt_track_1.mp3",
    "atmosphere/brisolt_track_2.mp3",
    "atmosphere/wind_map.mp3",
    "chest_break/finish.mp3",
    "chest_break/locked.mp3",
    "chest_break/moving_lock_01.mp3",
    "chest_break/moving_lock_02.mp3",
    "chest_break/moving_lock_03.mp3",
    "chest_break/moving_lock_04.mp3",
    "chest_break/start.mp3",
    "eggs/settings.mp3",
    "mini/1.mp3",
    "mini/2.mp3",
    "mini/3.mp3",
    "mini/4.mp3",
    "mini/5.mp3",
    "mini/6.mp3",
    "mini/7.mp3",
    "mini/8.mp3",
    "mini/9.mp3",
    "mini/10.mp3",
    "mini/11.mp3",
    "mini/12.mp3",
    "mini/13.mp3",
    "mini/14.mp3",
    "mini/15.mp3",
    "mini/damage.mp3",
    "ship/going.mp3",
    "ship/send.mp3",
    "town/barracks_1.mp3",
    "town/barracks_2.mp3",
    "town/cathedral.mp3",
    "town/cotton_farm.mp3",
    "town/cow.mp3",
    "town/f_build_h_01.mp3",
    "town/f_build_h_02.mp3",
    "town/f_build_h_03.mp3",
    "town/f_build_l_01.mp3",
    "town/f_build_l_02.mp3",
    "town/f_build_l_03.mp3",
    "town/food_farm.mp3",
    "town/forge.mp3",
    "town/foundry.mp3",
    "town/get_cloth.mp3",
    "town/get_cotton.mp3",
    "town/get_food.mp3",
    "town/horse_1.mp3",
    "town/horse_2.mp3",
    "town/hospital.mp3",
    "town/machinefactory.mp3",
    "town/market_1.mp3",
    "town/market_2.mp3",
    "town/militarycenter.mp3",
    "town/mysticalgarden.mp3",
    "town/ore_collect_1.mp3",
    "town/ore_collect_2.mp3",
    "town/s_build_01.mp3",
    "town/s_build_02.mp3",
    "town/s_build_03.mp3",
    "town/shooting_1.mp3",
    "town/shooting_2.mp3",
    "town/tavern.mp3",
    "town/traning_siege.mp3",
    "town/unit_collect.mp3",
    "town/workshop.mp3",
    "eat.mp3",
    "fail.mp3",
    "ice_effects.mp3",
    "intro.mp3",
    "kassa.mp3",
    "logo.mp3",
    "logo2.mp3",
    "notification.mp3",
    "trailer_int.mp3",
    "trailer_ru.mp3",
};

// Each call adds a new group to the stage root and points the three handles at its nodes, so
// `play` then writes to the newest group only.
void testSound::show() {
  const auto stage = game.engine.stage.root()->add_group({.name = "sound_test"});
  name = stage->add_text(std::string(name_caption), {.size = _H * 0.023, .color = white}, {.x = _W / 2, .y = _H * 0.2});
  progress = stage->add_text("Прогресс: 0", {.size = _H * 0.03, .color = magenta}, {.x = _W / 2, .y = _H * 0.3});
  button = stage->add<Button>(
      {.picture = "interface/new_btn_normal.png",
       .pressed_picture = "interface/new_btn_hit.png",
       .size = Size{_H * 0.25, _H * 0.08},
       .label = "ТЕСТ",
       .label_style = {.size = 29, .color = rgb(0xffc000)},
       .pressed_label_color = grey(0.8),
       .on_release =
           [this] { timer_ = scope.repeat(10, static_cast<int>(sounds.size()), [this](int tick) { play(tick); }); }},
      {.x = _W / 2, .y = _H * 0.5, .name = "test"});
}

// Receives the number of sounds started, this one included, so it runs from 1 to 134. At 10 ms a
// tick the last one comes about 1.34 s after the release, and the sounds overlap, as none waits
// for the one before it.
void testSound::play(int done) {
  // Hides the button during the run, so that a second run cannot be started over the first. Each
  // tick repeats this, though the first one is enough.
  button->set_visible(false);
  // Ticks count from 1 and the array from 0. A tick of 0 would wrap round to a huge index.
  const std::string_view file = sounds[static_cast<std::size_t>(done - 1)];
  name->set_text(fmt::format("{} {}", name_caption, file));
  // Multiplying before dividing keeps the whole-number division from giving 0 until the end: tick
  // 1 gives 0%, tick 67 gives 50% and tick 134 gives 100%.
  progress->set_text(fmt::format("Прогресс: {}%", done * 100 / static_cast<int>(sounds.size())));
  game.sound.play({.file = std::string(file)});
  // Only the last tick goes on to restore the idle look. The progress line is left at 100% until
  // another run overwrites it.
  if (done < static_cast<int>(sounds.size())) return;
  name->set_text(std::string(name_caption));
  button->set_visible(true);
}

}  // namespace brisolt
