/*
 * Builds a screen that lists alliances two to a row, with a strip below for searching by name and
 * for founding an alliance. The list arrives through create() or from a search reply; both pass
 * through refresh(), which stores it in list_ and has draw_list() rebuild the rows. draw_list()
 * reads list_ again whenever a row is built, so the rows and list_ must change together. From an
 * entry the player opens the alliance's card or asks to join it.
 */
#include "alliance/svc_alliance_select.h"

#include "alliance/join_request.h"
#include "alliance/rules/alliance_card.h"
#include "alliance/svc_alliance_create.h"
#include "alliance/svc_alliance_main.h"
#include "alliance/svc_alliance_top.h"
#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/state/config.h"
#include "core/svc_loader.h"
#include "data/texts.h"
#include "engine/widgets/scroll_view.h"
#include "ui/boxes/svc_notice.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/pane.h"
#include "ui/kit/svc_flag.h"
#include "ui/kit/svc_input_text.h"
#include "ui/kit/svc_scroll.h"
#include "ui/kit/toast.h"

namespace brisolt {
namespace {

// Sent as perPage with each search.
constexpr int alliances_per_search = 30;
constexpr Color search_grey = rgb(0xb4b4b4);
constexpr double entry_share = 0.132;  ///< Of the screen's height, for each entry; two share a row.

}  // namespace

void svcAllianceSelect::create(const Params& params) {
  // Covers the whole screen and swallows touches, so that taps between the widgets don't reach
  // whatever lies beneath.
  GR->add_rect({FULL_W, FULL_H}, {.fill = black}, {.x = centerX, .y = centerY})->swallow_touches();
  GR->add_image("interface/alliance/background_alliance_top.png",
                {.x = centerX, .y = centerY, .width = FULL_W, .height = FULL_H});
  const double strip_height = _H * 0.19;
  // The list fills the space between list_top and the strip, less a gap of 0.01 _H. With _H and
  // FULL_H both 1000 and SAFE_Y 0, the strip is 190 high and starts at 810, the list starts at 100
  // and is 700 high.
  const double strip_top = FULL_H - SAFE_Y - strip_height;
  const double list_top = SAFE_Y + _H * 0.1;
  GUI.list = game.scrollView.create(
      {.gr = GR, .width = _W, .height = strip_top - list_top - _H * 0.01, .x = centerX, .top = list_top});
  // Taller than the strip by SAFE_Y, so the picture reaches the very bottom of the screen while
  // the controls stay above the safe margin. It swallows touches, so a tap beside a button doesn't
  // fall through to the list.
  GR->add_image("interface/alliance/background_alliance_bottom.png",
                {.x = centerX, .y = strip_top, .width = FULL_W, .height = strip_height + SAFE_Y, .anchor = anchor::top})
      ->swallow_touches();

  // Positions in the strip count from its middle: the search row lies above it at -80, the buttons
  // below it at 70.
  const Pane strip = Pane(
      game, GR->add_group({.x = centerX, .y = strip_top + strip_height / 2, .scale = Pane::full_screen_scale(game)}));
  strip.image("interface/bg_edit.png", {.x = -70, .y = -80, .width = 860, .height = 80});
  // Created through game.INPUT_TEXT and not through the pane, so its x has to be mirrored by hand
  // to stay on the picture behind it.
  GUI.search = game.INPUT_TEXT.create({.id = "alliance_search",
                                       .gr = strip.group,
                                       .text = "",
                                       .hint = TextInput::Hint{game.TEXTS("obj_alliance.select.ph"), search_grey},
                                       .x = strip.mirrored({.x = -70}).x,
                                       .y = -80,
                                       .width = 820,
                                       .height = 70,
                                       .size = 36,
                                       .color = search_grey,
                                       .inputType = Keyboard::email});
  GUI.search_button = strip.image("interface/btn_thing_find.png", {.x = 430, .y = -80, .name = "search"});
  on_touch_down(GUI.search_button, [this] { search(); });
  // The way to the top list is there but hidden, and takes no taps.
  const Pane top_spot = strip.part({.x = -240, .y = 70});
  const auto top_button =
      top_spot.image("interface/btn_player_info.png", {.width = 420, .height = 110, .visible = false, .name = "top"});
  on_touch_down(top_button, [this] { open_top_alliances(game, [this] { close(); }); });
  top_spot.label(game.TEXTS("obj_alliance.select.btn1"), {.size = 36, .room = 380, .font = font_title})
      ->set_visible(false);
  const Pane create_spot = strip.part({.x = 240, .y = 70});
  // Founding leads on to its own screen, so it wears the neutral face.
  on_touch_down(create_spot.image("interface/btn_blue.png", {.width = 420, .height = 110, .name = "create"}),
                [this] { found(); });
  create_spot.label(game.TEXTS("obj_alliance.select.btn2"), {.size = 36, .room = 380, .font = font_title});

  add_frame({.title = game.TEXTS("obj_alliance.select.capt"), .sep = strip_top});
  // Comes after the list and the search field are made, since it draws into the one and empties
  // the other.
  refresh(params);
  game.SCENES.get<svcLoader>().mini_load_hide();
}

// With is_flag set, params is ignored and the stored list is drawn again. Either way the search
// text is emptied and the rows are rebuilt.
void svcAllianceSelect::refresh(const Params& params, bool is_flag) {
  if (!is_flag) {
    // Tagging is done on the stored copy before drawing, because draw_entry() prints each alias in
    // brackets.
    list_ = params.list;
    tag_the_untagged(list_);
  }
  if (GUI.search) GUI.search->set_text("");
  draw_list();
}

void svcAllianceSelect::hide() { rows_.reset(); }

// True hides the field and ends any typing; false brings it back. Does nothing while there is no
// field.
void svcAllianceSelect::hide_edit(bool status) {
  if (!GUI.search) return;
  if (status) game.INPUT_TEXT.hide_input();
  GUI.search->set_visible(!status);
}

void svcAllianceSelect::draw_list() {
  // The old rows go before the content they were drawn in is cleared, and before new ones are set
  // up for the present list_.
  rows_.reset();
  GUI.list->content()->clear();
  const double row_height = _H * entry_share * 2;
  // Rounds up, so an odd last entry gets a row to itself: 5 entries make 3 rows, and the row of
  // index 2 draws only entry 4. An empty list makes no rows.
  const std::size_t rows = (list_.size() + 1) / 2;
  rows_.emplace(GUI.list, row_height, rows, [this](const Handle<Group>& row, std::size_t index) {
    const Mirror mirror(game);
    for (std::size_t i = index * 2; i < std::min(list_.size(), index * 2 + 2); ++i) {
      const bool left = i % 2 == 0;
      // The place is mirrored across the full width first, then shifted by half of it, as the row
      // counts x from its middle. Unmirrored, the left cell lands at -0.25 _W and the right one at
      // 0.25 _W.
      const auto cell = row->add_group(
          {.x = mirror.x(left ? _W * 0.25 : _W * 0.75, _W) - _W / 2, .scale = Pane::full_screen_scale(game)});
      draw_entry(cell, list_[i]);
    }
  });
  // The rows' own height, so that an odd last entry is not cut off.
  GUI.list->set_scroll_size(
      {_W, std::max(_H * entry_share * static_cast<double>(list_.size()), row_height * static_cast<double>(rows))});
}

void svcAllianceSelect::draw_entry(const Handle<Group>& cell, const Alliance& alliance) {
  const Pane pane(game, cell);
  const auto flag = game.flag.create({.gr = cell, .hex = alliance.flag, .y = -120, .height = 220});
  // Holds its own copy of the alliance, so the tap doesn't depend on list_, which a later search
  // replaces.
  on_touch_down(flag, [this, alliance] { open_card(alliance); });
  flag->set_name("flag_" + std::to_string(alliance.id));
  pane.image("interface/alliance/text_background.png", {.y = 20, .width = 480, .height = 72});
  const Mirror mirror(game);
  pane.label(mirror.figure("(" + alliance.alias + ") " + alliance.name), {.y = 18, .size = 32, .room = 440});
  pane.image("interface/alliance/cross_swords.png", {.x = -200, .y = 90, .fit_height = 54});
  pane.label(ci_norm(alliance.power), {.x = -165, .y = 90, .size = 32, .room = 110, .align = Align::left});
  pane.image("interface/alliance/numbers.png", {.x = 40, .y = 90, .fit_height = 54});
  pane.label(fraction(std::to_string(alliance.members.size()), std::to_string(alliance.maxQuantity)),
             {.x = 75, .y = 90, .size = 32, .room = 140, .align = Align::left});
  const Pane join = pane.part({.y = 180});
  on_touch_down(join.image("interface/button_blue.png",
                           {.width = 360, .height = 96, .name = "join_" + std::to_string(alliance.id)}),
                [this, id = alliance.id] { ask_to_join(game, id); });
  join.label(game.TEXTS("obj_alliance.select.apply"), {.size = 34, .room = 320, .font = font_title});
}

void svcAllianceSelect::open_card(const Alliance& alliance) {
  // This screen isn't closed when the card opens, so the text field is put away first; it stays
  // hidden until hide_edit(false).
  hide_edit(true);
  game.SCENES.show(&svcAllianceMain::create, card_of(alliance, codes::outsider));
}

void svcAllianceSelect::search() {
  // Half bright for a moment, as the press's answer.
  GUI.search_button->set_color(rgb(0x808080));
  GUI.search_button->scope().after(200, [button = GUI.search_button] { button->set_color(white); });
  Request request = game.cgi.clan.find;
  request.body["perPage"] = alliances_per_search;
  request.body["name"] = GUI.search ? GUI.search->text() : "";
  // A failure is reported even if the screen has closed meanwhile. The check of opening must stay
  // ahead of refresh(), which touches members and widgets of this very opening. A successful
  // search also empties the search field.
  game.api.cgi_perform(request, [this, opening = opening()](const Reply& reply) {
    if (!reply.succeeded()) return toast_failure(game, reply, "create_alliance14");
    if (!opening.alive()) return;
    refresh({.list = reply.value<std::vector<Alliance>>("clans")});
  });
}

void svcAllianceSelect::found() {
  // A castle exactly at castle_to_found is enough; below it the player gets a notice and this
  // screen stays open.
  if (castle_level(game.CONFIG) < castle_to_found) {
    return game.SCENES.show(
        &svcNotice::warning,
        {.msg = game.TEXTS("alliance_error.alliance_8"), .close_at_first_touch = true, .block = true});
  }
  close();
  game.SCENES.show(&svcAllianceCreate::create, {});
}

}  // namespace brisolt
