/*
 * Lists the online players in a box over a veil, each with a button to the player's card and,
 * where a position is known, one that moves the map there. show() turns the two JSON objects of
 * its parameters into rows_, and add_row() then draws one line per entry. Both row buttons close
 * this window before they call the next scene. show() calls crutch_on_off(false) on the chat and
 * hide() makes the matching call with true, so the two have to stay paired.
 */
#include "chat/svc_chat_user_list.h"

#include "chat/svc_new_chat.h"
#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/svc_loader.h"
#include "data/texts.h"
#include "engine/base/utf8.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/text.h"
#include "engine/widgets/scroll_view.h"
#include "profile/svc_player.h"
#include "ui/kit/button_meaning.h"
#include "ui/kit/look.h"
#include "ui/kit/press.h"
#include "ui/kit/shadowed_text.h"
#include "ui/kit/svc_scroll.h"
#include "ui/kit/veil.h"
#include "world/rules/lib_world.h"
#include "world/view/svc_world.h"

namespace brisolt {
namespace {

/// Acts when the finger lifts, with the click as it comes down.
Press clicked(Action action) { return {.action = std::move(action), .pressed_alpha = 0.6, .slop = 0.03}; }

}  // namespace

void svcChatUserList::show(const Params& params) {
  game.chat.crutch_on_off(false);

  // The window can be shown again, and rows of an earlier opening would otherwise stay ahead of
  // the new ones.
  rows_.clear();
  for (const auto& [nickname, id] : params.users.members()) {
    // An id that does not read becomes 0. The player still gets a row, and the position is then
    // looked up under "0".
    Row row{.nickname = utf8::encode(utf8::decode(nickname)), .id = read_as<Id>(id).value_or(0)};
    const Json place = params.position[std::to_string(row.id)];
    const auto x = place["x"].number(), y = place["y"].number();
    // Both coordinates are needed. With x alone the position stays empty, and add_row() leaves out
    // the cell and the go-to button.
    if (x && y) row.position = Point{*x, *y};
    rows_.push_back(std::move(row));
  }

  const auto veil = add_veil(game, GR, 0.5);
  on_touch_down(veil, [this] {
    if (may_leave()) back();
  });

  const double box_width = FULL_W * 0.8, box_height = FULL_H * 0.8;
  const auto box = GR->add_group({.x = centerX, .y = centerY, .name = "user_list"});
  // The box swallows its touches, as a tap inside it would otherwise reach the veil below and
  // close the window.
  box->add_image("interface/chat/user_list.png", {.width = box_width, .height = box_height})->swallow_touches();
  const double title_y = -box_height / 2 + _H * 0.05;
  box->add<ShadowedText>({.text = game.TEXTS("chat.list_capt"),
                          .style = {.font = font_title, .size = _H * 0.032, .color = colors::gold},
                          .offset = {2, 2}},
                         {.y = title_y})
      ->shrink_to_fit({.width = box_width * 0.85});

  const double well_width = box_width * 0.95, well_height = _H * 0.62;
  const double well_top = title_y + _H * 0.04;
  box->add_image("interface/chat/user_list_well.png",
                 {.y = well_top + well_height / 2, .width = well_width, .height = well_height})
      ->set_hit_testable(false);
  const auto scroll = game.scrollView.create(
      {.gr = box, .width = well_width * 0.96, .height = well_height * 0.97, .x = 0, .y = well_top + well_height / 2});
  const auto list = scroll->content()->add_group();
  for (std::size_t i = 0; i < rows_.size(); ++i) add_row(rows_[i], i, list, scroll->width());
  // The factor 0.04 is the row height of add_row() and has to change with it. The view is about
  // 0.601 _H high, so 15 rows (0.6 _H) fit and a 16th (0.64 _H) makes the list scroll.
  scroll->set_scroll_size({scroll->width(), _H * 0.04 * static_cast<double>(rows_.size())});

  const bool persian = game.TEXTS.language() == Language::far;
  const double ok_x = (persian ? -1 : 1) * (box_width / 2 - _W * 0.16);
  const auto ok = box->add_image("interface/chat/btn_list_ok.png", {.x = ok_x,
                                                                    .y = box_height / 2 - _H * 0.055,
                                                                    .fit_width = _W * 0.24,
                                                                    .fit_height = _H * 0.055,
                                                                    .name = "user_list_ok"});
  box->add_text(game.TEXTS("chat.list_ok"), {.font = font_title, .size = _H * 0.026, .color = button_ink},
                {.x = ok->x(), .y = ok->y()})
      ->set_hit_testable(false);
  on_touch_down(ok, [this] {
    if (may_leave()) back();
  });
}

// Lays the line out from its centre. `side` mirrors it for Persian: the caption starts at one end
// and the buttons sit at the other.
void svcChatUserList::add_row(const Row& row, std::size_t index, const Handle<Group>& list, double width) {
  const bool persian = game.TEXTS.language() == Language::far;
  const double side = persian ? -1 : 1;
  const double height = _H * 0.04;
  const auto line = list->add_group(
      {.x = width / 2, .y = height * (static_cast<double>(index) + 0.5), .name = fmt::format("online_{}", row.id)});
  std::string caption = row.nickname;
  if (row.position) {
    const Segment cell = libWORLD::get_params_pos_seg(row.position->x, row.position->y);
    caption += fmt::format(" ({}:{})", cell.column, cell.row);
  }
  const double button = height * 0.86;
  // The go-to button covers the last 1.0 button widths of the line and the card button those from
  // 1.2 to 2.2. Ending the caption at 2.4 leaves a gap of 0.2 before them, and a long nickname
  // shrinks to fit.
  line->add_text(caption, {.font = font, .size = _H * 0.021, .color = black},
                 {.x = -side * width * 0.47, .anchor = persian ? anchor::right : anchor::left})
      ->shrink_to_fit({.width = width * 0.94 - button * 2.4});

  const auto info =
      line->add_image("interface/chat/btn_user_info.png", {.x = side * (width * 0.47 - button * 1.7),
                                                           .fit_width = button,
                                                           .fit_height = button,
                                                           .name = fmt::format("online_info_{}", row.id)});
  // The handlers copy the id and the position, because `row` is a reference into rows_, which the
  // next show() clears.
  press(info, clicked([this, id = row.id] { open_card(id); }));
  if (!row.position) return;
  const auto go = line->add_image("interface/chat/btn_user_goto.png", {.x = side * (width * 0.47 - button * 0.5),
                                                                       .fit_width = button,
                                                                       .fit_height = button,
                                                                       .name = fmt::format("online_goto_{}", row.id)});
  press(go, clicked([this, at = *row.position] { go_to(at); }));
}

void svcChatUserList::open_card(Id id) {
  close();
  game.SCENES.get<svcPlayer>().get_scene(id);
}

// The loader goes up before the teleport starts and comes down after go_to_loading, 1.5 seconds,
// whether or not the map has finished by then.
void svcChatUserList::go_to(Point position) {
  game.SCENES.get<svcLoader>().mini_load_show();
  game.session.after(go_to_loading, [this] { game.SCENES.get<svcLoader>().mini_load_hide(); });
  close();
  game.SCENES.get<svcWorld>().teleport({.x = position.x, .y = position.y, .is_refresh = true});
}

void svcChatUserList::hide() {
  game.engine.input.release_focus();
  game.chat.crutch_on_off(true);
}

}  // namespace brisolt
