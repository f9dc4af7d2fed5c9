/*
 * Lists the tournaments grouped by state, each with a bar that opens its details. show() sorts the
 * events into groups_, and build_list() draws them and notes in clocks_ every label that counts
 * down. From then on update() runs each second, moves events between the groups as time passes,
 * rebuilds the list only when something moved, and rewrites the clocks. A tap goes through open(),
 * which shows a seasonal scene directly or first fetches the tournament's details.
 */
#include "events/svc_game_events.h"

#include "core/game.h"
#include "core/helpers/time_texts.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "data/texts.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/shapes.h"
#include "engine/scene/text.h"
#include "engine/widgets/scroll_view.h"
#include "events/event_pictures.h"
#include "events/svc_event_drop.h"
#include "events/svc_event_halloween.h"
#include "events/svc_game_event_info.h"
#include "events/svc_new_year_tree.h"
#include "events/svc_spring_info.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/press.h"
#include "ui/kit/shadowed_text.h"
#include "ui/kit/svc_scroll.h"

namespace brisolt {
namespace {

constexpr Millis update_period = 1000;
/// The bar's own proportions.
constexpr double bar_aspect = 180.0 / 994;
constexpr double heading_aspect = 96.0 / 994;

// A Season value without a case here opens nothing, so a new season needs its line.
void open_season(Game& game, Season season) {
  switch (season) {
    case Season::helloween: return game.SCENES.show<svcEventHalloween>();
    case Season::new_year: return game.SCENES.show<svcNewYearTree>();
    case Season::liquid: return game.SCENES.show<svcEventDrop>();
    case Season::spring: return game.SCENES.show<svcSpringInfo>();
  }
}

}  // namespace

void svcGameEvents::show(const Params& params) {
  groups_ = classify_events(params.events, game.now());
  clocks_.clear();

  GR->add_image(event_pictures::background, {.x = centerX, .y = centerY, .width = FULL_W, .height = FULL_H})
      ->swallow_touches();
  const double top = SAFE_Y + _H * 0.075;
  // The centre lies half the view's height below `top`, so the view begins exactly at the frame's
  // separator.
  list_ = game.scrollView.create(
      {.gr = GR, .width = FULL_W, .height = _H * 0.92, .x = centerX, .y = top + _H * 0.46, .friction = 0.6});
  add_frame({.title = game.TEXTS("game_events.caption"), .sep = top});
  build_list();
  // The clock labels are created blank; this first run writes them and starts the beat.
  update();
}

// Redraws the whole content but keeps the scroll view itself. clocks_ is emptied along with the
// content because its entries hold labels of the rows being removed.
void svcGameEvents::build_list() {
  clocks_.clear();
  const auto content = list_->content();
  content->clear();
  const double width = _W * 0.92;
  const double x = FULL_W / 2;
  // The running top edge of the next item; headings and rows are placed by their centres, hence
  // the half heights added below.
  double y = _H * 0.02;
  for (const EventState state : event_states) {
    const auto& group = groups_.of(state);
    // A state without tournaments gets no heading either.
    if (group.empty()) continue;
    const std::string state_key(key_of(state));
    const double heading_height = width * heading_aspect;
    const auto heading = content->add_group({.x = x, .y = y + heading_height / 2, .name = "heading_" + state_key});
    heading->add_image(event_pictures::heading(state), {.width = width, .height = heading_height});
    heading
        ->add<ShadowedText>({.text = game.TEXTS("game_events.caption_" + state_key),
                             .style = {.font = font_title, .size = heading_height * 0.42, .color = colors::gold}})
        ->shrink_to_fit({.width = width * 0.7});
    y += heading_height + _H * 0.02;
    for (const Tournament& tournament : group) {
      // The height follows from the width: a bar 0.92 of the screen wide is 0.92 * 180 / 994,
      // about 0.167 of that width, high.
      const Size size{width, width * bar_aspect};
      const auto row = content->add_group({.x = x, .y = y + size.height / 2, .name = "event_" + tournament.name});
      draw_entry(row, tournament, state, size);
      y += size.height + _H * 0.02;
    }
    y += _H * 0.01;
  }
  // An invisible strip that extends the content below the last row by the same 0.08 of the height
  // that the scroll size adds.
  content->add_rect({1, _H * 0.08}, {.fill = transparent}, {.x = x, .y = y, .anchor = anchor::top});
  list_->set_scroll_size({FULL_W, y + _H * 0.08});
}

void svcGameEvents::draw_entry(const Handle<Group>& row, const Tournament& tournament, EventState state, Size size) {
  const Mirror mirror(game);
  // Mirrored, so that the bar's ornament stays clear of the icon.
  const auto bar = row->add_image(event_pictures::bar(tournament),
                                  {.width = size.width, .height = size.height, .scale = Scale(mirror.offset(1), 1)});
  const double icon_size = size.height * 1.04;
  const double icon_x = mirror.offset(-size.width / 2 + icon_size * 0.52);
  row->add_image(event_pictures::icon(tournament), {.x = icon_x, .width = icon_size, .height = icon_size});
  // Only these two types have a caption under the icon; others show the bare picture.
  if (tournament.type == "single" || tournament.type == "clan") {
    row->add<ShadowedText>({.text = game.TEXTS("game_events", tournament.type),
                            .style = {.font = font_title, .size = size.height * 0.15, .color = white}},
                           {.x = icon_x, .y = size.height * 0.33})
        ->shrink_to_fit({.width = icon_size * 0.86});
  }

  const double text_x = mirror.offset(icon_size * 0.5);
  // With the text centred half an icon off the middle, this width runs from 1.1 icon sizes after
  // the bar's starting edge, just past the icon's end at 1.02, to 0.1 before the far edge.
  const double room = size.width - icon_size * 1.2;
  const std::string title =
      "\"" + game.TEXTS.find("tournament_name", tournament.name).value_or(game.TEXTS("tournament_name.tour_none")) +
      "\"";
  row->add<ShadowedText>(
         {.text = title, .style = {.font = font_title, .size = size.height * 0.22, .color = colors::gold}},
         {.x = text_x, .y = -size.height * 0.2})
      ->shrink_to_fit({.width = room});

  const double line_y = size.height * 0.22;
  if (state == EventState::ended) {
    row->add<ShadowedText>(
        {.text = game.TEXTS("game_events.completed"), .style = {.size = size.height * 0.17, .color = rgb(0xd8d0c0)}},
        {.x = text_x, .y = line_y});
  } else {
    const double panel_width = size.width * 0.27;
    const double label_x = text_x + mirror.offset(-panel_width * 0.55);
    const double panel_x = text_x + mirror.offset(room * 0.5 - panel_width * 0.6);
    row->add<ShadowedText>(
           {.text = game.TEXTS("game_events", state == EventState::active ? "active_tournament" : "future_tournament"),
            .style = {.size = size.height * 0.16, .color = rgb(0xe8dcc0)}},
           {.x = label_x, .y = line_y})
        ->shrink_to_fit({.width = room - panel_width * 1.3});
    row->add_image(event_pictures::time_panel,
                   {.x = panel_x, .y = line_y, .width = panel_width, .height = size.height * 0.3});
    const auto label =
        row->add_text("", {.font = font_dig, .size = size.height * 0.18, .color = white, .align = Align::center},
                      {.x = panel_x, .y = line_y, .name = "clock_" + tournament.name});
    // Only active and future rows are entered here, with the end or the start as the moment to
    // count to; a finished one has no clock to rewrite.
    clocks_.push_back({label, state, state == EventState::active ? tournament.end : tournament.start});
  }

  // The tournament and its state are captured by value, since `tournament` refers into groups_,
  // which advance_events() may rearrange.
  on_press(game, bar,
           {.action = [this, tournament, state] { open(tournament, state); },
            .enabled = [this] { return order_click.free(); },
            .sound = "",
            .pressed_alpha = 0.85});
}

// The rebuild comes before the clocks are rewritten, so that freshly made blank labels are filled
// in the same run.
void svcGameEvents::update() {
  if (advance_events(groups_, game.now())) build_list();
  rewrite_clocks();
  scope.after(update_period, [this] { update(); });
}

void svcGameEvents::rewrite_clocks() {
  for (const Clock& clock : clocks_) clock.label->set_text(transfer_mini_time(clock.moment - game.now()));
}

void svcGameEvents::open(const Tournament& tournament, EventState state) {
  // Seasonal events are recognised by name and open without asking the server.
  if (const auto season = season_of(tournament.name)) return open_season(game, *season);
  auto request = game.cgi.game_event_info;
  request.extend_uri(tournament.name);
  // The details open even when the list has been closed meanwhile; a failure says nothing, and a tap asks again.
  game.api.cgi_perform(request, [this, tournament, state](const Reply& reply) {
    if (!reply.succeeded()) return;
    // The state is the one the row had when it was drawn; the details page compares it with the
    // clock in its first update() and fetches again if it has changed.
    game.SCENES.show<svcGameEventInfo>({.type = state, .common = tournament, .info = reply.json});
  });
}

}  // namespace brisolt
