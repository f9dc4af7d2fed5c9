/*
 * Draws the four leaderboards in one scrolling list and fetches a list anew each time its tab is
 * picked. `show` resets the state left by an earlier opening, draws the tabs and picks the
 * players' one. From then on `select_tab` sends the request, its reply fills the tab's slot in
 * `offer_list`, and `refresh` rebuilds the rows of `cur_tab`. `leave` asks `svcPlayer` for the own
 * card and closes this screen when that has ended, well or badly.
 */
#include "profile/svc_player_raiting.h"

#include <fmt/format.h>

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/protocol/reply.h"
#include "core/svc_loader.h"
#include "data/texts.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/widgets/scroll_view.h"
#include "profile/svc_player.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/svc_flag.h"
#include "ui/kit/svc_scroll.h"
#include "ui/kit/toast.h"

namespace brisolt {
namespace {

constexpr Size body_size{1080, 1920};
constexpr Size tab_size{460, 96};
constexpr double heads_y = -540;
constexpr double list_top = -500;
// Together with `list_top` this gives a window 1400 high with its middle at 200, which holds just
// under nine rows of 156.
constexpr double list_bottom = 900;
constexpr double list_width = 1000;
constexpr double row_height = 156;
constexpr Color name_color = rgb(0xf7ee74);
constexpr Color off_label = rgb(0xadacac);

/// Players and damage in the first row, castle and alliances in the second.
constexpr std::pair<RaitingTab, Point> tab_places[] = {{RaitingTab::players, {-240, -740}},
                                                       {RaitingTab::damage, {240, -740}},
                                                       {RaitingTab::castle, {-240, -632}},
                                                       {RaitingTab::clan_power, {240, -632}}};

const Request& request_of(const libCgiApi& cgi, RaitingTab tab) {
  switch (tab) {
    case RaitingTab::damage: return cgi.raitings.get_damage;
    case RaitingTab::players: return cgi.raitings.get_user_power;
    case RaitingTab::clan_power: return cgi.raitings.get_clan_power;
    case RaitingTab::castle: return cgi.raitings.get_castle;
  }
  return cgi.raitings.get_user_power;
}

}  // namespace

void svcRaitingPlayer::show(const Params& params) {
  params_ = params;
  // The object is used again at the next opening. A `panel_` left from the last one would make
  // `refresh` skip drawing the panel, and a leftover `list_` would be removed a second time.
  offer_list = {};
  cur_tab = RaitingTab::players;
  list_ = {};
  panel_ = {};

  GR->add_rect({FULL_W, FULL_H}, {.fill = rgb(0x170f0d)}, {.anchor = anchor::top_left})->swallow_touches();
  body_ = Pane::window(game, GR, body_size);
  // The frame takes its separator in screen units, so the body's own -800 is converted: with the
  // body at y 960 and scale 1 it lands at 160.
  const double separator = body_.group->y() + -800 * body_.group->scale().y;
  add_frame({.title = game.TEXTS("raiting_player.t"), .sep = separator, .sep_width = true});
  draw_tabs();
  body_.label(game.TEXTS("raiting_player.number_desc") + ":",
              {.x = -440, .y = heads_y, .size = 36, .color = colors::gold, .room = 200, .align = Align::left});
  body_.label(game.TEXTS("raiting_player.name_desc") + ":",
              {.x = -300, .y = heads_y, .size = 36, .color = colors::gold, .room = 400, .align = Align::left});
  select_tab(cur_tab);
  call(params_.enter);
}

void svcRaitingPlayer::draw_tabs() {
  for (const auto& [tab, at] : tab_places) {
    const std::string key(raiting_tabs[index_of(tab)].key);
    TabLook& look = tabs_[index_of(tab)];
    const Placement place{.x = at.x, .y = at.y, .width = tab_size.width, .height = tab_size.height};
    look.on = body_.image("interface/player/btn_on.png", place);
    Placement off = place;
    off.name = "tab_" + key;
    look.off = body_.image("interface/player/btn_off.png", off);
    look.label = body_.label(game.TEXTS("raiting_player", key), {.x = at.x, .y = at.y - 2, .size = 36, .room = 420});
    // Only the off picture can be pressed, and `select_tab` hides it on the picked tab. The label
    // is a separate node, so it is dimmed by hand to follow the press.
    press(look.off, {.action = [this, tab = tab] { select_tab(tab); },
                     .sound = "ui/scroll.mp3",
                     .pressed_alpha = 1,
                     .on_look = [label = look.label](bool pressed) { label->set_alpha(pressed ? 0.7 : 1); }});
  }
}

void svcRaitingPlayer::select_tab(RaitingTab tab) {
  cur_tab = tab;
  for (const auto& [each, at] : tab_places) {
    const TabLook& look = tabs_[index_of(each)];
    const bool on = each == tab;
    look.on->set_visible(on);
    look.off->set_visible(!on);
    look.label->set_text_color(on ? name_color : off_label);
  }
  offer_list = {};
  // A reply is stored under the tab that asked for it, while `refresh` draws `cur_tab`. If damage
  // is picked and then castle, a late damage list does not appear under castle, which stays empty
  // until its own reply. The old rows remain on screen until a reply comes.
  game.api.cgi_perform(request_of(game.cgi, tab), [this, tab, opening = opening()](const Reply& reply) {
    if (!opening.alive()) return;
    if (!reply.succeeded()) return toast_failure(game, reply, "error_raitings");
    offer_list[index_of(tab)] = read_leaderboard(reply.json[raiting_tabs[index_of(tab)].list]);
    refresh();
    come_forward();
  });
}

void svcRaitingPlayer::refresh() {
  if (list_) list_->remove();
  const double height = list_bottom - list_top;
  // Made once per opening and before the first list, so that the lists, which are rebuilt each
  // time, lie on top of it.
  if (!panel_) {
    panel_ = body_.rect({list_width + 30, height + 20}, {.fill = rgb(0x2c2119), .corner_radius = 14},
                        {.y = (list_top + list_bottom) / 2});
  }
  list_ = game.scrollView.create({.gr = body_.group,
                                  .width = list_width,
                                  .height = height,
                                  .x = 0,
                                  .y = (list_top + list_bottom) / 2,
                                  .friction = 0.6,
                                  .bounce = true});
  const auto rows = list_->content();
  const auto& entries = offer_list[index_of(cur_tab)];
  // Ranks start at 1 and entries at 0. The half step puts each row's middle in its slot: rank 1 at
  // 78, rank 2 at 234.
  for (int rank = 1; rank <= std::ssize(entries); ++rank) {
    const auto group =
        rows->add_group({.x = list_width / 2, .y = row_height * (rank - 0.5), .name = fmt::format("row_{}", rank)});
    draw_row(Pane(game, group), entries[rank - 1], rank);
  }
}

void svcRaitingPlayer::draw_row(const Pane& row, const LeaderboardRow& entry, int rank) const {
  row.image(fmt::format("interface/game_events/bar{}.jpg", bar_of(rank)),
            {.width = list_width - 10, .height = row_height - 8});
  // On the castle board `pwr` is a level that picks the picture and the colour, and no rank number
  // is drawn. On the other boards it is the figure printed at the right.
  const bool castle = cur_tab == RaitingTab::castle;
  if (castle) {
    row.image(fmt::format("interface/npc_lvl/{}.png", entry.pwr), {.x = -430, .fit_height = 90});
    row.label(game.TEXTS("raiting_player.castle_desc"),
              {.x = 470, .size = 34, .color = castle_color(entry.pwr), .room = 220, .align = Align::right});
  } else {
    row.image("interface/body_number.png", {.x = -430, .width = 96, .height = 96});
    row.label(std::to_string(rank), {.x = -430, .size = 38, .color = rank_color(rank), .room = 84, .font = font_title});
    // Marked, so that a right-to-left reader does not see the groups of digits swapped.
    row.label(Mirror(game).figure(separation(entry.pwr)), {.x = 470, .size = 34, .room = 260, .align = Align::right});
  }
  const RowName name = row_name(entry, cur_tab);
  const bool small = cur_tab == RaitingTab::clan_power && entry.nam.size() > 15;
  // The name starts at -360. With a flag it may reach -30, just short of the flag, which is about
  // 129 wide around 60. Without one it may reach 160, clear of the figure, whose room begins at
  // 470 - 260 = 210.
  row.label(Mirror(game).figure(name.text), {.x = -360,
                                             .size = small ? 28.0 : 34.0,
                                             .color = name_color,
                                             .room = name.flag ? 330.0 : 520.0,
                                             .align = Align::left});
  if (name.flag) {
    const Placement spot = row.mirrored({.x = 60});
    game.flag.create({.gr = row.group, .hex = entry.flg, .x = spot.x, .width = (list_width - 10) * 0.13});
  }
}

void svcRaitingPlayer::leave() {
  auto& loader = game.SCENES.get<svcLoader>();
  loader.mini_load_show();
  // Serves as both callbacks of `get_scene`, so the loader goes away and the screen closes whether
  // or not the card came. The `opening` check keeps a late reply from closing a later opening of
  // this screen.
  const auto done = [this, opening = opening(), &loader] {
    loader.mini_load_hide();
    if (opening.alive()) close();
  };
  // The screen stays under the overlay until the card replaces it, or the card cannot come.
  order_click.hold(scope);
  game.SCENES.get<svcPlayer>().get_scene(std::nullopt, done, done);
  call(params_.exit);
}

}  // namespace brisolt
