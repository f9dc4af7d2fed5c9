/*
 * Draws two switches and a volume slider, and applies a change at once. A tap flips a bool of the
 * options through a member pointer, lets the switch's own function bring the sound into line,
 * saves the options and swaps the picture. The slider hands its value straight to `game.sound`.
 */
#include "account/settings/sections.h"
#include "core/game.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/state/options.h"
#include "data/texts.h"
#include "engine/scene/group.h"
#include "town/view/svc_town.h"
#include "ui/kit/mirror.h"
#include "ui/kit/press.h"
#include "ui/kit/svc_ui.h"
#include "ui/svc_music.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

/// A switch for one of the options.
struct Toggle {
  const char* name;  ///< Of its node, and of its label among the `settings` texts.
  bool Options::*option;
  void (*changed)(Game&);
  double side;  ///< -1 for the half where reading begins, 1 for the other.
};

// Only switching off needs work here: whatever plays on these four channels is stopped. The two
// music channels belong to `music_changed`.
void sound_changed(Game& game) {
  if (game.OPTIONS.sound) return;
  for (const Channel channel : {Channel::sound, Channel::other, Channel::background, Channel::effect}) {
    game.sound.stop(channel);
  }
}

void music_changed(Game& game) {
  if (!game.OPTIONS.music) {
    game.sound.stop(Channel::music);
    game.sound.stop(Channel::main_music);
    return;
  }
  game.SCENES.get<svcMusic>().brisol_music();
  // The town's `bg_music` is called only when the town is among the shown scenes.
  if (game.SCENES.is_showed(Scene::TOWN)) game.SCENES.get<svcTown>().bg_music();
}

const char* switch_picture(bool on) {
  return on ? "interface/settings/switch_on.png" : "interface/settings/switch_off.png";
}

void draw_toggle(Game& game, const Handle<Group>& section, const Toggle& toggle) {
  const double _H = game.metrics._H;
  const Mirror mirror(game);
  // A `side` of -1 puts the row 0.102 `_H` towards the side where reading begins. Inside the row
  // the picture moves 0.05 `_H` the same way, and the label starts from the row's origin.
  const auto row = section->add_group({.x = mirror.offset(toggle.side * _H * 0.102), .y = _H * 0.06});
  const auto picture = row->add_image(switch_picture(game.OPTIONS.*toggle.option),
                                      {.x = mirror.offset(_H * -0.05), .fit_width = _H * 0.08, .name = toggle.name});
  row->add_text(game.TEXTS("settings", toggle.name), {.size = _H * 0.022}, {.anchor = mirror.anchor(anchor::left)})
      ->shrink_to_fit({.width = _H * 0.1});

  // `toggle` is captured by value, since the one passed in is a temporary of `draw_sound_section`
  // and is gone before any tap.
  on_touch_down(picture, [&game, picture, toggle] {
    game.sound.click();
    bool& on = game.OPTIONS.*toggle.option;
    on = !on;
    // `changed` is not told the new value but reads it from the options, so it must run after the
    // flip.
    toggle.changed(game);
    game.DATA.save_options();
    picture->set_picture(switch_picture(on));
  });
}

}  // namespace

void draw_sound_section(Game& game, const Handle<Group>& section) {
  draw_toggle(game, section, {"snd", &Options::sound, sound_changed, -1});
  draw_toggle(game, section, {"music", &Options::music, music_changed, 1});

  const double _H = game.metrics._H;
  section->add_text(game.TEXTS("settings.volume"), {.size = _H * 0.022}, {.y = _H * 0.112});
  game.ui.createSlider({.group = section,
                        .y = _H * 0.155,
                        .canvas_scale = _H * 0.00038,
                        .width = _H * 0.28,
                        .id = "volume",
                        .value = game.OPTIONS.volume,
                        .event = [&game](int value) { game.sound.slide_list(value); }});
}

}  // namespace brisolt
