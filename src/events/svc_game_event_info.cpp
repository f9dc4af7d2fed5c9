/*
 * Draws the page of one tournament and keeps it current. show() stores the parameters, draws the
 * head and the empty tables, fills them and then starts update(), which sets its own next run.
 * Each run compares the state given by the clock with state_ and, on a change, asks the server
 * again; the reply replaces info_ and the rows are built anew by the same fill_tables() that
 * served the opening. The head, the tabs and the table groups are made once per opening, so
 * draw_head() and draw_tables() must come before anything that fills or selects.
 */
#include "events/svc_game_event_info.h"

#include <fmt/format.h>
#include <algorithm>

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "data/texts.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/shapes.h"
#include "engine/scene/text.h"
#include "engine/widgets/scroll_view.h"
#include "events/event_pictures.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/press.h"
#include "ui/kit/shadowed_text.h"
#include "ui/kit/svc_flag.h"
#include "ui/kit/svc_scroll.h"

namespace brisolt {
namespace {

// The time left is shown to the minute, so two seconds are fine enough; this is also about the
// longest a change of state goes unnoticed.
constexpr Millis update_period = 2000;
constexpr Color granted = rgb(0x6cdc4c);
constexpr Color missing = rgb(0xf05a48);
constexpr Color ink = rgb(0x3a2614);
const std::string folder = event_pictures::folder;

// Widths and gap are shares of field_.width and should stay below 1 in sum: the level table takes
// 0.25 + 0.35 + 0.3 + 2 * 0.025 = 0.95, the winners' table 0.13 + 0.27 + 0.56 = 0.96.
struct Layout {
  std::array<svcGameEventInfo::Column, 3> columns;
  std::array<double, 3> widths;  ///< Shares of the field's width.
  double gap = 0;                ///< Before the second and the third column.
  double row_height = 0;         ///< A share of the screen's height.
};

}  // namespace

void svcGameEventInfo::show(const Params& params) {
  common_ = params.common;
  state_ = params.type;
  info_ = read_tournament_info(params.info);
  tab_ = Tab::points;
  // draw_tables() fills these maps again. fill_table() and select() look tabs up with [], which
  // would quietly make an empty handle for a tab not drawn yet.
  tables_.clear();
  tab_on_.clear();
  tab_off_.clear();
  tab_label_.clear();

  GR->add_image(event_pictures::background, {.x = centerX, .y = centerY, .width = FULL_W, .height = FULL_H})
      ->swallow_touches();
  const double top = SAFE_Y + _H * 0.075;
  draw_head();
  draw_tables(SAFE_Y + _H * 0.5);
  add_frame({.title = game.TEXTS("game_events.caption"), .sep = top});
  fill_tables();
  select(Tab::points);
  // The first run writes the time and the points at once, since draw_head() leaves both blank.
  update();
}

// Parts are placed from top to bottom as shares of the screen below SAFE_Y. duration_ stays an
// empty group, and the points panel and its stars get their final width and places in update().
void svcGameEventInfo::draw_head() {
  const Mirror mirror(game);
  const double plate_width = _W * 0.7;
  const double plate_y = SAFE_Y + _H * 0.115;
  // plate_width is a double and is multiplied first, so 130 / 756 is never worked out as an
  // integer division, which would give 0.
  GR->add_image(folder + "name_plate.png",
                {.x = centerX, .y = plate_y, .width = plate_width, .height = plate_width * 130 / 756});
  GR->add<ShadowedText>(
        {.text = game.TEXTS.find("tournament_name", common_.name).value_or(game.TEXTS("tournament_name.tour_none")),
         .style = {.font = font_title, .size = _H * 0.026, .color = colors::gold}},
        {.x = centerX, .y = plate_y, .name = "event_name"})
      ->shrink_to_fit({.width = plate_width * 0.82});

  duration_ = GR->add_group({.x = centerX, .y = SAFE_Y + _H * 0.177});

  const double field_width = _W * 0.9;
  const double field_height = _H * 0.13;
  const double field_y = SAFE_Y + _H * 0.28;
  GR->add_image(folder + "description.png", {.x = centerX, .y = field_y, .width = field_width, .height = field_height});
  const Align left = mirror.align(Align::left);
  // Offset, alignment and anchor go through Mirror together, so that the heading starts at the
  // field's reading edge in either direction.
  const double text_x = centerX + mirror.offset(-field_width * 0.45);
  GR->add_text(game.TEXTS("event_center.description"),
               {.font = font_title, .size = _H * 0.019, .color = rgb(0x7a2a10), .align = left},
               {.x = text_x, .y = field_y - field_height * 0.36, .anchor = mirror.anchor(anchor::left)});
  // A tournament without a description text falls back to the same line as one without a name.
  const std::string description =
      game.TEXTS.find("tournament_description", common_.name).value_or(game.TEXTS("tournament_name.tour_none"));
  GR->add_text(
      description,
      {.size = _H * 0.016, .color = ink, .width = field_width * 0.9, .height = field_height * 0.68, .align = left},
      {.x = centerX, .y = field_y + field_height * 0.1, .name = "event_description"});

  const double points_y = SAFE_Y + _H * 0.385;
  // Any type other than "clan" is labelled as personal points.
  const std::string label_key = common_.type == "clan" ? "clan_point" : "personal_point";
  GR->add<ShadowedText>(
      {.text = game.TEXTS("game_events", label_key),
       .style = {.font = font_title, .size = _H * 0.02, .color = white, .align = mirror.align(Align::right)}},
      {.x = centerX + mirror.offset(-_W * 0.02), .y = points_y, .anchor = mirror.anchor(anchor::right)});
  const auto panel = GR->add_group({.x = centerX + mirror.offset(_W * 0.17), .y = points_y});
  points_panel_ = panel->add_image(folder + "points_panel.png", {.width = _W * 0.26, .height = _H * 0.045});
  for (auto& star : stars_) star = panel->add_image(folder + "star.png", {.width = _H * 0.04, .height = _H * 0.04});
  points_ = panel->add_text("", {.font = font_dig, .size = _H * 0.021, .color = colors::gold, .align = Align::center},
                            {.name = "event_points"});

  GR->add<ShadowedText>({.text = game.TEXTS("event_center.awards"),
                         .style = {.font = font_title, .size = _H * 0.022, .color = colors::gold}},
                        {.x = centerX, .y = SAFE_Y + _H * 0.435});
}

// `top` is the field's upper edge. With top at 0.5 of the height below SAFE_Y, the field is 0.92 -
// 0.5 = 0.42 of the screen high. Its size and top are kept because fill_table() needs them again
// after each refetch.
void svcGameEventInfo::draw_tables(double top) {
  field_ = {_W * 0.9, SAFE_Y + _H * 0.92 - top};
  field_top_ = top;
  GR->add_image(folder + "table_field.png",
                {.x = centerX, .y = top + field_.height / 2, .width = field_.width, .height = field_.height});
  const Mirror mirror(game);
  const double tab_width = _W * 0.3;
  const double tab_height = _H * 0.045;
  int place = 0;
  for (const Tab tab : {Tab::points, Tab::rank}) {
    // The tab centres lie 0.55 and 1.57 tab widths from the field's starting edge, which leaves
    // 0.05 of a tab before the first and 0.02 between the two.
    const double x = centerX + mirror.offset(-field_.width / 2 + tab_width * (0.55 + 1.02 * place++));
    // The centre is 0.42 of the tab's height above the field, so the lower 0.08 of the tab
    // overlaps the field's edge.
    const double y = top - tab_height * 0.42;
    const std::string id = tab == Tab::points ? "points" : "rank";
    tab_off_[tab] = GR->add_image(folder + "zakladka_off.png",
                                  {.x = x, .y = y, .width = tab_width, .height = tab_height, .name = "tab_" + id});
    tab_on_[tab] =
        GR->add_image(folder + "zakladka_on.png", {.x = x, .y = y, .width = tab_width, .height = tab_height});
    // The "off" picture beneath takes the touches for the whole tab, so the "on" picture and the
    // label must let them through.
    tab_on_[tab]->set_hit_testable(false);
    tab_label_[tab] = GR->add<ShadowedText>(
        {.text = game.TEXTS("tournament_rewards.tab_" + id), .style = {.font = font_title, .size = _H * 0.019}},
        {.x = x, .y = y});
    tab_label_[tab]->shrink_to_fit({.width = tab_width * 0.86});
    tab_label_[tab]->set_hit_testable(false);
    on_touch_down(tab_off_[tab], [this, tab] {
      if (order_click.free()) select(tab);
    });
    tables_[tab] = GR->add_group({.name = "table_" + id});
  }
}

// Passing the current tab_ to select() keeps the player on the tab in use when a refetch rebuilds
// the rows.
void svcGameEventInfo::fill_tables() {
  fill_table(Tab::points);
  fill_table(Tab::rank);
  select(tab_);
}

// Rebuilds one tab from info_: picks the columns and the rows, lays out the captions, then fills a
// new scroll view. The view is made anew as well, so the scroll position is not carried over.
void svcGameEventInfo::fill_table(Tab tab) {
  const auto table = tables_[tab];
  table->clear();
  // This tests whether the winners are there, not whether they have rows: a present but empty list
  // still takes the place of the prizes.
  const bool winners = tab == Tab::rank && info_.winners;
  Layout layout;
  // Points into info_, so info_ must not be replaced while the rows are being drawn.
  const std::vector<RewardRow>* rows = nullptr;
  if (tab == Tab::points) {
    layout = {{Column::points, Column::reward, Column::status}, {0.25, 0.35, 0.3}, 0.025, 0.045};
    rows = &info_.levels;
  } else if (winners) {
    layout = {{Column::position, Column::points, Column::winner}, {0.13, 0.27, 0.56}, 0, 0.05};
    rows = &*info_.winners;
  } else {
    layout = {{Column::position_point, Column::reward, Column::winner}, {0.25, 0.35, 0.3}, 0.025, 0.045};
    rows = &info_.prizes;
  }

  const Mirror mirror(game);
  const double row_height = _H * layout.row_height;
  const double inner = field_.width * (layout.widths[0] + layout.widths[1] + layout.widths[2] + 2 * layout.gap);
  // The centre of each column, from the table's left edge.
  std::array<double, 3> centres{};
  double x = 0;
  for (int i = 0; i < 3; ++i) {
    if (i > 0) x += field_.width * layout.gap;
    // For the level table the centres come to 0.125, 0.45 and 0.8 of the field's width: the second
    // column starts at 0.25 + 0.025 = 0.275 and its middle is 0.175 further on.
    centres[i] = mirror.x(x + field_.width * layout.widths[i] / 2, inner);
    x += field_.width * layout.widths[i];
  }
  const double left = centerX - inner / 2;
  const double caption_height = row_height * 0.42;
  const double caption_y = field_top_ + _H * 0.012 + caption_height / 2;
  for (int i = 0; i < 3; ++i) {
    // Indexed by the numeric value of Column, so the order must match the enum; a value inserted
    // there without a key here would shift the captions.
    static constexpr const char* keys[] = {"position", "position_point", "points", "reward", "status", "winner"};
    table->add_text(game.TEXTS("tournament_rewards", std::string("row_") + keys[static_cast<int>(layout.columns[i])]),
                    {.font = font_title, .size = caption_height * 0.9, .color = colors::gold, .align = Align::center},
                    {.x = left + centres[i], .y = caption_y});
  }

  const double view_top = caption_y + caption_height / 2 + _H * 0.006;
  // On a screen 1000 high with rows of 45, the field is 420 and the caption 18.9 high; the view
  // starts 36.9 below the field's top and is 359.1 high, ending 24 above its bottom.
  const double view_height = field_.height * 0.9 - caption_height;
  const auto view = game.scrollView.create({.gr = table,
                                            .width = inner,
                                            .height = view_height,
                                            .x = centerX,
                                            .y = view_top + view_height / 2,
                                            .friction = 0.6});
  const auto content = view->content();
  double y = 0;
  int number = 0;
  for (const RewardRow& reward : *rows) {
    // Counted from 1, the number is the place or the level of the row, so the lists must already
    // be in that order.
    ++number;
    std::string strip;
    if (winners) {
      // The first three winners have bars of their own; from the fourth on all share bar4.
      strip = folder + "bar" + std::to_string(std::min(number, 4)) + ".png";
    } else {
      strip = folder + (number % 2 == 1 ? "table_strip1.png" : "table_strip2.png");
    }
    const auto row =
        content->add_group({.x = inner / 2, .y = y + row_height / 2, .name = fmt::format("row_{}", number)});
    row->add_image(strip, {.width = inner, .height = row_height});
    for (int i = 0; i < 3; ++i) {
      // A cell's position counts from the row's centre, while centres count from the table's edge,
      // hence the half width taken off.
      const auto cell = row->add_group({.x = centres[i] - inner / 2});
      draw_row(cell, reward, number, layout.columns[i], {field_.width * layout.widths[i], row_height});
    }
    y += row_height + _H * 0.01;
  }
  // y already includes the gap after the last row. Ten rows of 0.045 of the height give 10 * 0.055
  // + 0.02 = 0.57 of it.
  view->set_scroll_size({inner, y + _H * 0.02});
}

// Draws a single cell around its own centre. The place pictures and the status go by `number`, the
// other columns by `reward`.
void svcGameEventInfo::draw_row(const Handle<Group>& cell, const RewardRow& reward, int number, Column column,
                                Size size) {
  const double h = size.height;
  switch (column) {
    case Column::position:
    case Column::position_point: {
      const double picture = column == Column::position ? h * 0.85 : h;
      // Places beyond 60 reuse the picture of 60.
      cell->add_image(fmt::format("interface/npc_lvl/{}.png", std::min(number, 60)),
                      {.width = picture, .height = picture});
      return;
    }
    case Column::points:
      cell->add_text(Mirror(game).figure(separation(reward.points)),
                     {.font = font_dig, .size = h * 0.45, .color = white, .align = Align::center});
      return;
    case Column::reward: {
      std::vector<std::pair<std::string, std::int64_t>> pairs;
      if (reward.prize.gold) pairs.emplace_back("raw/gold.png", *reward.prize.gold);
      if (reward.prize.ruby) pairs.emplace_back("raw/ruby.png", *reward.prize.ruby);
      const double pair_width = size.width / 2;
      // Centres the pairs: two stand half a pair width to either side, one stands at 0. The cast
      // matters, because size() is unsigned and an empty list would wrap around at size() - 1.
      double x = -pair_width * (static_cast<double>(pairs.size()) - 1) / 2;
      for (const auto& [picture, amount] : pairs) {
        cell->add_image(picture, {.x = x - pair_width * 0.25, .fit_width = h * 0.75, .fit_height = h * 0.75});
        cell->add_text(ci_norm(amount),
                       {.font = font_dig, .size = h * 0.42, .color = colors::gold, .align = Align::left},
                       {.x = x - pair_width * 0.02, .anchor = anchor::left});
        x += pair_width;
      }
      return;
    }
    case Column::status: {
      // `rewarded` works as a level number: at 3, rows 1 to 3 count as received and row 4 does
      // not.
      const bool got = info_.rewarded >= number;
      cell->add_text(game.TEXTS("tournament_rewards", got ? "status_get" : "status_unget"),
                     {.font = font_title, .size = h * 0.4, .color = got ? granted : missing, .align = Align::center});
      return;
    }
    case Column::winner: {
      const WinnerRow& winner = reward.winner;
      if (!winner.named()) {
        cell->add_text(game.TEXTS("tournament_rewards.none"),
                       {.font = font_title, .size = h * 0.4, .color = missing, .align = Align::center});
        return;
      }
      const Mirror mirror(game);
      // The flag's centre is half a row height in from the cell's reading edge, and the name
      // starts 0.6 of a row height beyond that centre.
      const double flag_x = mirror.offset(-size.width / 2 + h * 0.5);
      game.flag.create({.gr = cell, .hex = winner.flag, .x = flag_x, .height = h * 0.9});
      cell->add_text("(" + winner.alias + ") " + winner.name,
                     {.font = font_title,
                      .size = h * winner_text_share(winner.name),
                      .color = white,
                      .align = mirror.align(Align::left)},
                     {.x = flag_x + mirror.offset(h * 0.6), .anchor = mirror.anchor(anchor::left)});
      return;
    }
  }
}

void svcGameEventInfo::select(Tab tab) {
  tab_ = tab;
  for (const Tab each : {Tab::points, Tab::rank}) {
    const bool on = each == tab;
    tab_on_[each]->set_visible(on);
    // The "off" picture stays visible under the "on" one because it carries the tab's touch
    // handler.
    tab_off_[each]->set_visible(true);
    tab_label_[each]->set_text_color(on ? white : grey(0.6));
    tables_[each]->set_visible(on);
    if (on) {
      // Inserting again brings the chosen tab to the front; the order keeps its "on" picture over
      // the "off" one and the label over both.
      GR->insert(tab_off_[each]);
      GR->insert(tab_on_[each]);
      GR->insert(tab_label_[each]);
    }
  }
}

void svcGameEventInfo::update() {
  const EventState now = state_by_times(common_, game.now());
  if (now != state_) {
    // Stored before the request goes out, so one change of state sends one request and not another
    // on every run until the reply comes.
    state_ = now;
    refetch();
  }
  draw_duration();
  points_->set_text(Mirror(game).figure(separation(info_.points)));
  // The panel grows with the number. Of the extra 0.09 of the height each side gets 0.045, and the
  // star centred on the edge covers 0.02 of that, leaving 0.025 clear beside the digits.
  const double shown = std::max(_W * 0.26, points_->size().width + _H * 0.09);
  points_panel_->set_size({shown, _H * 0.045});
  stars_[0]->set_position({-shown / 2, 0});
  stars_[1]->set_position({shown / 2, 0});
  scope.after(update_period, [this] { update(); });
}

void svcGameEventInfo::refetch() {
  // A copy, so that adding the tournament's name does not alter the shared request.
  auto request = game.cgi.game_event_info;
  request.extend_uri(common_.name);
  // The reply may come after this opening has ended, so the callback checks `opening` before it
  // touches any member. A failed reply leaves the old tables standing.
  game.api.cgi_perform(request, [this, opening = opening()](const Reply& reply) {
    if (!opening.alive() || !reply.succeeded()) return;
    info_ = read_tournament_info(reply.json);
    // Only the tables are redrawn here; the new points appear with the next update().
    fill_tables();
  });
}

std::string svcGameEventInfo::remaining(Seconds time) const {
  time = std::max<Seconds>(time, 0);
  const std::string minutes = game.TEXTS("word_reduction.minut");
  // Each number stands straight before its unit: "26h 3m", or "45m" below an hour.
  if (time < 3600) return fmt::format("{}{}", time / 60, minutes);
  // Hours are not split into days, and leftover seconds are dropped: 93780 seconds give 26 hours,
  // then 93780 % 3600 = 180 and 180 / 60 = 3 minutes.
  return fmt::format("{}{} {}{}", time / 3600, game.TEXTS("word_reduction.hour"), time % 3600 / 60, minutes);
}

// Rebuilt from nothing on each run, because an ended tournament has one panel and no clock, while
// the other states have a label and a time panel.
void svcGameEventInfo::draw_duration() {
  duration_->clear();
  const Mirror mirror(game);
  const double height = _H * 0.042;
  if (state_ == EventState::ended) {
    duration_->add_image(folder + "label_panel.png", {.width = _W * 0.5, .height = height});
    duration_->add<ShadowedText>({.text = game.TEXTS("game_events.ended_tournament"),
                                  .style = {.font = font_title, .size = _H * 0.019, .color = rgb(0xe8dcc0)}},
                                 {.name = "event_duration"});
    return;
  }
  const bool active = state_ == EventState::active;
  const double label_width = _W * 0.42;
  const double panel_width = _W * 0.3;
  // The pair is centred as a whole: the label spans -0.365 to 0.055 of the width and the time
  // panel 0.065 to 0.365, with 0.01 between them.
  const double label_x = mirror.offset(-panel_width / 2 - _W * 0.005);
  const double panel_x = mirror.offset(label_width / 2 + _W * 0.005);
  duration_->add_image(folder + "label_panel.png", {.x = label_x, .width = label_width, .height = height});
  duration_
      ->add<ShadowedText>({.text = game.TEXTS("game_events", active ? "active_tournament" : "future_tournament"),
                           .style = {.font = font_title, .size = _H * 0.018, .color = rgb(0xe8dcc0)}},
                          {.x = label_x})
      ->shrink_to_fit({.width = label_width * 0.9});
  duration_->add_image(event_pictures::time_panel, {.x = panel_x, .width = panel_width, .height = height});
  // An active tournament counts down to its end, a future one to its start; remaining() turns a
  // moment already past into 0.
  const Seconds left = (active ? common_.end : common_.start) - game.now();
  duration_->add_text(remaining(left), {.font = font_dig, .size = _H * 0.019, .color = white, .align = Align::center},
                      {.x = panel_x, .name = "event_duration"});
}

}  // namespace brisolt
