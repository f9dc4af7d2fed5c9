/*
 * Registers pictures of the interface's building blocks, away from the game's screens. The scene
 * functions lay a window over the empty stage with add_window and put controls into it at
 * fractions of the screen's size; some go on to scroll or type, so that a state in use is shown.
 * Labels and long sentences come from the game's own texts, so they follow the gallery's language.
 */
#include "data/texts.h"
#include "drive/gallery.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "ui/kit/look.h"
#include "ui/kit/materials.h"
#include "ui/kit/row_list.h"
#include "ui/kit/svc_btn.h"
#include "ui/kit/svc_decor_fr.h"
#include "ui/kit/svc_dialog.h"
#include "ui/kit/svc_flag.h"
#include "ui/kit/svc_input_text.h"
#include "ui/kit/svc_scroll.h"
#include "ui/kit/svc_slider.h"
#include "ui/kit/svc_ui.h"
#include "ui/svc_sound.h"

namespace brisolt::drive {
namespace {

/// A text of some length in the gallery's language.
std::string sentence(const Game& game) { return game.TEXTS("reg.msg.2"); }

Handle<Group> add_window(Game& game) {
  const Metrics& screen = game.metrics;
  const auto window = game.engine.stage.root()->add_group();
  window->add_rect({screen.FULL_W, screen.FULL_H}, {.fill = colors::bgl}, {.anchor = anchor::top_left});
  return window;
}

void framed_list(Client& player, Game& game) {
  const Metrics& screen = game.metrics;
  const auto window = add_window(game);
  RowList rows(game.scrollView.create({.gr = window,
                                       .width = screen._W * 0.92,
                                       .height = screen._H * 0.7,
                                       .x = screen.centerX,
                                       .y = screen._H * 0.62}),
               10);
  for (const auto& emblem : game.flag.getEmblem()) {
    const auto row = rows.add_row(screen._H * 0.07);
    row->add_rect({screen._W * 0.9, screen._H * 0.07}, {.fill = colors::bgw, .corner_radius = 12});
    row->add_text(emblem.name, {.size = screen._H * 0.025});
  }
  game.svcDecorFr.show({.gr = window,
                        .title = game.TEXTS("obj_constructor.image_title"),
                        .sep = screen._H * 0.26,
                        .icon = svcDecorFr::Icon{.img = "interface/light_panel.png"}});
  game.button.showBack(window, {});
  // Drags up by a fifth of the screen's height, nearly three rows of 0.07, so the list is seen
  // scrolled.
  player.drag({screen.centerX, screen._H * 0.8}, {screen.centerX, screen._H * 0.6});
}

void controls(Client&, Game& game) {
  const double x = game.metrics.centerX;
  const double height = game.metrics._H;
  const auto window = add_window(game);
  game.sound.set_indicator(svcSound::Step::down);
  game.SLIDER.new_(window, {.value = 35, .colors = {.text = white}}, {.x = x, .y = height * 0.28});
  game.ui.createSlider({.group = window, .x = x, .y = height * 0.4, .value = 0});
  game.ui.createTextBox({.group = window, .x = x, .y = height * 0.5, .width = 400, .height = 80, .text = "1500"});
  game.dialog.show_msg({.text = sentence(game), .x = x - height * 0.025, .y = height * 0.66, .gr = window});
  game.dialog.show_arrow({.x = x, .y = height * 0.85, .gr = window});
}

void flags(Client&, Game& game) {
  const Size cell{game.metrics._W / 5, game.metrics._H / 6};
  const auto window = add_window(game);
  // Five to a row in cells a fifth of the width and a sixth of the height, so thirty flags fill
  // the screen. The half added puts a flag at its cell's centre: i = 7 is column 2, row 1, counted
  // from zero.
  for (int i = 0; i < static_cast<int>(flag_emblems.size()); ++i) {
    // The third part runs through the emblems once, while the others cycle at their own lengths.
    // The second and fourth run seven apart in a cycle of 15, so they never meet: i = 7 gives 2,
    // 8, 8, 15, 4.
    const FlagCode code{i % 2 + 1, i % 15 + 1, i + 1, (i + 7) % 15 + 1, i % 4 + 1};
    game.flag.create({.gr = window,
                      .hex = code.hex(),
                      .x = cell.width * (i % 5 + 0.5),
                      .y = cell.height * (i / 5 + 0.5),
                      .width = cell.width * 0.9});
  }
}

/// Four inputs, of which the last is being edited, with the end of its text selected.
void inputs(Game& game, bool multiline) {
  const auto window = add_window(game);
  const svcInputText::Params kinds[] = {
      {.text = "", .hint = TextInput::Hint{.txt = game.TEXTS("obj_constructor.form_title")}, .align = Align::center},
      {.text = "secret", .secure = true},
      {.text = sentence(game) + " " + sentence(game)},
      {.id = "open", .text = sentence(game) + " " + sentence(game), .is_multiline = multiline},
  };
  double y = game.metrics._H * 0.3;
  // Each entry is copied, since the list is constant and the place, size and colour are filled in
  // here.
  for (auto params : kinds) {
    params.gr = window;
    // Raised before it is used: the fields stand at 0.42, 0.54, 0.66 and 0.78 of the height.
    params.y = y += game.metrics._H * 0.12;
    params.width = game.metrics._W * 0.8;
    params.height = game.metrics._H * (params.is_multiline ? 0.16 : 0.05);
    params.color = white;
    // The field lies within its plate, clear of the rim, as the game's screens lay theirs.
    const double margin = game.metrics._H * 0.012;
    // The plate is added before the field so as to lie beneath it.
    add_nine_patch(window, materials::field(game.metrics._H), {params.width + margin * 2, params.height + margin},
                   {.x = game.metrics._W / 2, .y = y});
    game.INPUT_TEXT.create(params);
  }
  // Opened by the id given to the last entry. This must come before the keys below, which are
  // meant for the field being edited.
  game.INPUT_TEXT.show_input("open");
  // Back towards the start of the text is leftwards, or rightwards in a right-to-left language.
  // With shift held, the twelve presses select from the end.
  const Key back = game.right_to_left() ? Key::right : Key::left;
  for (int i = 0; i < 12; ++i) game.engine.input.key({.key = back, .shift = true});
}

}  // namespace

void gallery_kit(Gallery& gallery) {
  const Setup alone{.from = From::empty_stage, .changes_state = true, .door = false};
  gallery.scene("framed_list", alone, framed_list);
  gallery.scene("controls", alone, controls);
  gallery.scene("flags", alone, flags);
  gallery.scene("input_line", alone, [](Client&, Game& game) { inputs(game, false); });
  gallery.scene("input_box", alone, [](Client&, Game& game) { inputs(game, true); });
}

}  // namespace brisolt::drive
