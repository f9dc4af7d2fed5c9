/*
 * Runs the Halloween event window: the player mixes ingredients in a cauldron for points, reads
 * the rules and the rating, and claims a prize once the event's end time has passed. show() builds
 * the scene around an information request, and the replies feed refresh(), which redraws counts
 * and points from the shared config and point_count_. A mix goes from set_mix() through the server
 * to mixed(), which starts the flights and the count-up; a claim goes through get_reward() and
 * rewarded() to the card in show_msg(). Replies write to the config first and touch nodes only if
 * the window is still open.
 */
#include "events/svc_event_halloween.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/helpers/time_texts.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/state/config.h"
#include "core/state/reference.h"
#include "data/texts.h"
#include "economy/rewards/gift_cards.h"
#include "economy/rewards/rules/gift_gains.h"
#include "economy/rules/item_records.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/shapes.h"
#include "engine/scene/sprite.h"
#include "engine/scene/text.h"
#include "engine/widgets/scroll_view.h"
#include "events/rules/halloween.h"
#include "events/rules/halloween_prize_table.h"
#include "panels/svc_res.h"
#include "town/view/svc_town.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/shadowed_text.h"
#include "ui/kit/svc_animation.h"
#include "ui/kit/svc_scroll.h"
#include "ui/kit/toast.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

const std::string folder = "events/halloween/";
constexpr Color yellow_ink = rgb(0xf9fc71);
constexpr Color able = rgb(0xffffff);
constexpr Color unable = rgb(0xff2626);
constexpr Millis mix_debounce = 800;
// The count-up's timer fires every 10 ms, so 150 steps take about a second and a half, however
// many points were won.
constexpr int count_up_ticks = 150;
constexpr double button_w = 0.36;  // Of the screen's width.
constexpr double button_h = 0.06;  // Of its height.
// Shares of _H, measured down from SAFE_Y.
constexpr double desc_y = 0.17, rait_y = 0.245, prize_y = 0.325;
// A picture about 1274 pixels tall fills the height exactly, as 1 / 0.000785 is roughly 1274.
constexpr double background_scale = 0.000785;  // Of the screen's height, for each pixel of the picture.

// An empty name stands for an id that the reference lacks; show_msg() leaves such a thing off the
// card.
std::string thing_name(const Game& game, ThingId id) {
  const auto found = game.REFERENCE.things.find(id);
  return found == game.REFERENCE.things.end() ? std::string() : found->second.name;
}

}  // namespace

// The order of the calls matters. refresh() ends in check_bottle(), which needs the mix label from
// draw_cauldron(), and create_button_get_reward() may hide that same label. The groups for flights
// and overlays are added last, so that they lie over the rest.
void svcEventHalloween::show() {
  point_count_ = 0;
  old_point_ = 0;
  ratings_.clear();
  click_reward_ = false;
  flights_made_ = 0;
  // The answer calls refresh() and may clear reward_, so it relies on the nodes that the rest of
  // show() builds.
  get_info();

  draw_background();
  draw_figure();
  draw_cauldron();
  draw_buttons();
  draw_exit();
  column_ = GR->add_group({.name = "hlw_column"});
  points_ = GR->add_group({.x = centerX, .y = SAFE_Y + _H * 0.075, .name = "hlw_points"});
  refresh();
  reward_ = GR->add_group();
  create_button_get_reward();
  flights_ = GR->add_group();
  overlays_ = GR->add_group();

  GR->set_alpha(0);
  scope.tween(GR, {.time = 100, .alpha = 1});
  // The resting place is read before the column is moved aside, and the tween brings it back
  // there.
  const double column_x = column_->x();
  column_->set_x(column_x - _W * 0.4);
  scope.tween(column_, {.time = 200, .delay = 800, .x = column_x});
  for (std::size_t n = 0; n < icons_.size(); ++n) {
    // The first icon starts to grow at 1000 ms, just as the column has finished its slide (800 +
    // 200), and the next at 1150 ms. Each takes 250 ms to swell and settle, so neighbours overlap
    // by 100 ms.
    const Millis grow = 850 + 150 * static_cast<Millis>(n + 1);
    const Scale icon = icons_[n]->scale();
    const Scale count = counts_[n]->scale();
    scope.tween(icons_[n], {.time = 150, .delay = grow, .scale = Scale(icon.x * 1.35, icon.y * 1.35)});
    scope.tween(icons_[n], {.time = 100, .delay = grow + 150, .scale = icon});
    scope.tween(counts_[n], {.time = 150, .delay = grow, .scale = Scale(count.x * 1.35, count.y * 1.35)});
    scope.tween(counts_[n], {.time = 100, .delay = grow + 150, .scale = count});
  }
  bg_music();
}

// When every scene is being closed, the town is not asked to start its music again.
void svcEventHalloween::hide() {
  // The night's music stops, also where no town is shown to play its own again, as on the map.
  game.sound.stop(Channel::background);
  if (!game.SCENES.closing_all()) game.SCENES.get<svcTown>().bg_music();
}

void svcEventHalloween::bg_music() {
  game.sound.stop(Channel::background);
  game.sound.play({.file = "atmosphere/helloween_2.mp3", .channel = Channel::background, .loop = endless});
}

// Touches are dropped while order_click is held. Pass false for click when the action has checks
// of its own, as the pot and the prize button do: they play the click themselves once the touch
// counts, so an ignored touch stays silent.
void svcEventHalloween::on_begin(const Handle<>& node, Action action, bool click) {
  on_touch_down(node, [this, action = std::move(action), click] {
    if (!order_click.free()) return;
    if (click) game.sound.click();
    action();
  });
}

// Swells the node by a tenth and brings it back. The caller gives the resting scale because the
// node may be in the middle of an earlier pulse: reading 1.05 there as the rest would leave it
// bigger after each quick tap.
void svcEventHalloween::pulse(const Handle<>& node, Scale rest, Millis up, Millis back) {
  scope.tween(node, {.time = up, .scale = Scale(rest.x * 1.1, rest.y * 1.1)});
  scope.tween(node, {.time = back, .delay = up, .scale = rest});
}

void svcEventHalloween::draw_background() {
  const double scale = background_scale * FULL_H;
  const double left = centerX - FULL_W / 2;
  const auto picture =
      GR->add_image(folder + "hlw_main.jpg", {.x = left, .y = centerY, .scale = Scale(scale), .anchor = anchor::left});
  picture->swallow_touches();
  // The picture hangs by its left edge and drifts left by just the part that does not fit, then
  // back, so its right edge never comes inside the screen. Shown 2000 wide on a screen of 720, it
  // travels 1280; a picture narrower than the screen gets 0 and stays put.
  const double travel = std::max(0.0, picture->shown_width() - FULL_W);
  scope.tween(picture, {.time = bg_time, .x = left - travel, .passes = endless, .reflect = true});
}

// The lady starts centred on the screen's edge, half outside, and slides in by half her width
// until she is wholly visible. With _H at 1000 she is 420 tall and about 233 wide, so she moves in
// by about 117 and then sways by about 23.
void svcEventHalloween::draw_figure() {
  const Mirror mirror(game);
  const double height = _H * 0.42;
  const double width = height * 500 / 900;
  const double edge = centerX + mirror.offset(FULL_W / 2);  // The right edge, or the left one in a mirrored layout.
  const auto lady = GR->add_image(folder + "hlw_vamp_lady.png", {.x = edge,
                                                                 .y = SAFE_Y + _H,
                                                                 .width = width,
                                                                 .height = height,
                                                                 .anchor = anchor::bottom,
                                                                 .alpha = 0,
                                                                 .name = "hlw_lady"});
  // She stands over part of the scene, so touches have to pass through her.
  lady->set_hit_testable(false);
  // The picture is flipped in a mirrored layout, so that she still faces inwards from the other
  // edge.
  if (game.right_to_left()) lady->set_scale_x(-lady->scale().x);
  const double home = edge - mirror.offset(width / 2);
  // The sway begins when the entrance has ended, since both move x and would otherwise pull
  // against each other.
  scope.tween(lady, {.time = 250,
                     .delay = 350,
                     .x = home,
                     .alpha = 1,
                     .on_complete = [this, lady, home, sway = mirror.offset(width * 0.1)] {
                       scope.tween(lady, {.time = vamp_lady_time,
                                          .x = home - sway,
                                          .easing = Easing::in_out_sine,
                                          .passes = endless,
                                          .reflect = true});
                     }});
}

// The entrance moves and scales the whole group, while later pulses scale the pot inside it, so
// the two kinds of tween never write to the same node.
void svcEventHalloween::draw_cauldron() {
  const double width = _W * 0.52;
  const double y = SAFE_Y + _H * 0.52;
  cauldron_ = GR->add_group({.x = centerX + Mirror(game).offset(-_W * 0.06), .y = y, .name = "hlw_cauldron"});
  // The fire burns under the pot, between its legs.
  game.libANIMATION.play(cauldron_, "halloween_kotel",
                         {.y = width * 0.3, .width = width * 0.7, .height = width * 0.44, .name = "hlw_fire"});
  kotel_ = cauldron_->add_image(folder + "kotel.png", {.width = width, .height = width * 520 / 600, .name = "kotel"});
  // Kept as the resting scale for every later pulse of the pot; see pulse().
  kotel_scale_ = kotel_->scale();
  mix_label_ = cauldron_->add<ShadowedText>(
      {.text = game.TEXTS("halloween_event.mix"), .style = {.font = font_title, .size = _H * 0.034}},
      {.y = -width * 0.05, .name = "hlw_mix"});
  mix_label_->shrink_to_fit({width * 0.7, _H * 0.06});
  // The label lies on the pot and must let the touch through to it.
  mix_label_->set_hit_testable(false);
  on_begin(
      kotel_, [this] { set_mix(); }, false);

  // The group waits below the screen, rises from 600 to 850 ms, then swells until 950 ms and
  // settles by 1050 ms. Each delay is the end of the step before, so a change to one time has to
  // be carried into the next.
  cauldron_->set_y(FULL_H + width);
  cauldron_->set_alpha(0);
  scope.tween(cauldron_, {.time = 250, .delay = 600, .y = y, .alpha = 1, .easing = Easing::out_quad});
  const Scale scale = cauldron_->scale();
  scope.tween(cauldron_, {.time = 100, .delay = 850, .scale = Scale(scale.x * 1.1, scale.y * 1.1)});
  scope.tween(cauldron_, {.time = 100, .delay = 950, .scale = scale});
}

void svcEventHalloween::draw_buttons() {
  buttons_ = GR->add_group({.name = "hlw_buttons"});
  const Mirror mirror(game);
  const double width = _W * button_w;
  // Offsets are written for a left-to-right layout and turned over by the mirror. With _W at 720
  // the button is 259.2 wide and its middle lies 208.8 to the left of centerX, or to the right of
  // it when mirrored, which leaves a margin of 21.6.
  const double x = centerX + mirror.offset(-_W / 2 + _W * 0.03 + width / 2);
  const auto button = [&](const std::string& key, double y) {
    const auto group = buttons_->add_group({.x = x, .y = SAFE_Y + _H * y, .name = "hlw_" + key});
    group->add_image(folder + "hlw_button.png", {.width = width, .height = _H * button_h});
    group
        ->add<ShadowedText>(
            {.text = game.TEXTS("halloween_event." + key), .style = {.font = font_title, .size = _H * 0.024}})
        ->shrink_to_fit({width * 0.84, _H * button_h * 0.8});
    return group;
  };
  const auto desc = button("desc", desc_y);
  const auto rait = button("rait", rait_y);
  // The button's handle is captured by value, so the action can animate the very button that was
  // touched.
  on_begin(desc, [this, desc] {
    pulse(desc, Scale(1));
    show_desc();
  });
  // The list opens at once from the ratings already held. The answer to this request replaces
  // ratings_ but does not redraw an open list, so newer rows appear the next time it is opened.
  on_begin(rait, [this, rait] {
    get_info();
    pulse(rait, Scale(1));
    show_rait();
  });
  const double home = buttons_->x();
  buttons_->set_x(home + mirror.offset(-_W * 0.5));
  scope.tween(buttons_, {.time = 250, .delay = 100, .x = home});
}

void svcEventHalloween::draw_exit() {
  const Mirror mirror(game);
  const double size = _H * 0.065;
  const double x = centerX + mirror.offset(_W / 2 - size * 0.75);
  const auto exit = GR->add_image(folder + "exit.png", {.x = x,
                                                        .y = SAFE_Y + size * 0.75,
                                                        .width = size,
                                                        .height = size,
                                                        .scale = Scale(0.0001),
                                                        .rotation = 180,
                                                        .name = "hlw_exit"});
  scope.tween(exit, {.time = 250, .delay = 100, .scale = Scale(1), .rotation = 0});
  on_begin(exit, [this, exit] {
    scope.tween(exit, {.time = 100, .rotation = 50});
    // The window closes when the second turn ends, 200 ms after the touch.
    scope.tween(exit, {.time = 100, .delay = 100, .rotation = 0, .on_complete = [this] { close(); }});
  });
}

// Builds the ingredient column and the points line on the first call of an opening, then just
// rewrites the figures. It may be called any number of times, but needs column_, points_ and the
// mix label to exist.
void svcEventHalloween::refresh() {
  const Mirror mirror(game);
  // The empty column stands for the points line as well: both are built in this branch, so neither
  // may be filled elsewhere beforehand.
  if (column_->child_count() == 0) {
    const double x = centerX + mirror.offset(-_W / 2 + _W * 0.1);
    for (std::size_t n = 0; n < halloween::ingredients.size(); ++n) {
      const ItemId id = halloween::ingredients[n];
      const double y = SAFE_Y + _H * (0.74 + 0.08 * static_cast<double>(n));
      icons_[n] = column_->add_image(item_picture(id), {.x = x, .y = y, .fit_width = _H * 0.07});
      // The icon's size came from fit_width, so its resting scale is usually not 1. The flights'
      // pulses return to this value.
      icon_scale_[n] = icons_[n]->scale();
      counts_[n] = column_->add_text({}, {.font = font_dig, .size = _H * 0.03},
                                     {.x = x + mirror.offset(_H * 0.045),
                                      .y = y,
                                      .anchor = mirror.anchor(anchor::left),
                                      .name = "hlw_count_" + std::to_string(id)});
    }
    point_label_ = points_->add_text(game.TEXTS("halloween_event.points") + ":  ",
                                     {.font = font_title, .size = _H * 0.032, .color = yellow_ink});
    point_text_ = points_->add_text({}, {.font = font_dig, .size = _H * 0.036}, {.name = "hlw_point_count"});
  }
  for (std::size_t n = 0; n < halloween::ingredients.size(); ++n) {
    counts_[n]->set_text(persian_signs_after({"x", ci_norm(game.CONFIG.items.items.of(halloween::ingredients[n]))},
                                             game.right_to_left()));
  }
  show_points();
  check_bottle();
}

// Sets the label and the number side by side and centres the pair, measuring again on each call
// because the number's width changes as it counts. With a label of 120 and a number of 60, the
// label starts at -90 and the number at 30. Read from right to left, the number comes first at -90
// and the label starts at -30.
void svcEventHalloween::show_points() {
  // While counting up, point_count_ holds fractions; the player sees whole points.
  point_text_->set_text(ci_norm(static_cast<Amount>(std::floor(point_count_))));
  const double total = point_label_->shown_width() + point_text_->shown_width();
  const auto& first = game.right_to_left() ? point_text_ : point_label_;
  const auto& second = game.right_to_left() ? point_label_ : point_text_;
  first->set_anchor(anchor::left);
  first->set_x(-total / 2);
  second->set_anchor(anchor::left);
  second->set_x(-total / 2 + first->shown_width());
}

// Judged from the last ratings received, so it answers false until they arrive, and also for a
// player who has no row among them.
bool svcEventHalloween::own_prize_taken() const {
  const Id own = game.CONFIG.user_info.profile.userId;
  return std::ranges::any_of(ratings_, [own](const Rating& row) { return row.id == own && row.reward > 0; });
}

// The label's visibility is more than looks: set_mix() refuses to run while it is hidden. The
// counts change colour together, because can_mix() judges the whole set and not one ingredient.
void svcEventHalloween::check_bottle() {
  const bool possible = halloween::can_mix(game.CONFIG.items.items);
  mix_label_->set_visible(possible && !own_prize_taken());
  for (const auto& count : counts_) {
    if (count) count->set_color(possible ? able : unable);
  }
}

void svcEventHalloween::get_info() {
  // The token marks the opening that asked. A plain check that the window is showing could not
  // tell this opening from a later one.
  game.api.cgi_perform(game.cgi.users.get_info_halloween, [this, opening = opening()](const Reply& reply) {
    if (!reply.succeeded()) return toast_failure(game, reply, "error_event_info");
    // The items belong to the whole game, so they are stored even if the window has closed
    // meanwhile. What follows touches this opening's state and nodes, and stops there.
    game.CONFIG.items.update(reply.json["items"]);
    if (!opening.alive()) return;
    if (const auto points = reply.get<double>("points")) point_count_ = *points;
    reply.read("ratings", ratings_);
    refresh();
    // A player who already has a prize sees neither the countdown nor the prize button. The timer
    // must stop too, because its tick writes to a text that was just cleared with the group.
    if (own_prize_taken()) {
      reward_->clear();
      click_reward_ = false;
      timer_to_end_.cancel();
    }
  });
}

void svcEventHalloween::set_mix() {
  if (!mix_label_->visible() || timer_dos_.running()) return;
  // The timer does nothing when it ends; that it is running is what blocks another mix for 800 ms.
  timer_dos_ = scope.after(mix_debounce, [] {});
  game.sound.click();
  game.sound.play({.file = "events/drop/slime.mp3", .channel = Channel::effect});
  // The sounds and the pulse answer the touch at once, before the server has accepted the mix.
  set_anim_kotel();
  game.api.cgi_perform(game.cgi.users.set_mix_halloween, [this](const Reply& reply) { mixed(reply); });
}

// Compares the items before and after the mix to learn what was spent, so that the icons that fly
// are those of ingredients really used up.
void svcEventHalloween::mixed(const Reply& reply) {
  if (!reply.succeeded()) return toast_failure(game, reply, "error_halloween_mix");
  Items after;
  const bool has_items = after.read(reply.json["items"]);
  std::map<ItemId, Amount> used;
  if (has_items) {
    for (const ItemId id : halloween::ingredients) {
      // This has to run before the config is updated below; afterwards old and new counts would be
      // equal and nothing would fly.
      const Amount spent = halloween::used(game.CONFIG.items.items.of(id), after.items.of(id));
      if (spent > 0) used[id] = spent;
    }
  }
  // Without points in the reply the present count is the target, so the step is 0 and the figure
  // stays where it is.
  const double points = reply.get<double>("points").value_or(point_count_);
  game.CONFIG.items.update(reply.json["items"]);
  if (!showed()) return;
  // point_count_ is deliberately left alone here: refresh() still shows the earlier figure, and
  // set_anim_point() counts from it up to this one.
  old_point_ = points;
  refresh();
  set_anim_bottle(used);
  set_anim_point(points);
  check_bottle();
}

// Counts from the figure now shown to the new one. From 100 to 130 the step is 0.2, reaching 130
// after about 150 ticks. A mix that lands during a count stops the old timer and goes on from
// wherever the figure stood.
void svcEventHalloween::set_anim_point(double point) {
  points_->set_scale(Scale(1));
  points_->set_rotation(0);
  timer_anim_point_.cancel();
  const double step = (point - point_count_) / count_up_ticks;
  timer_anim_point_ = scope.every(10, [this, point, step] {
    // A target at or below the present figure skips the count, and the first tick sets the final
    // value.
    if (point_count_ < point) {
      point_count_ += step;
      show_points();
      points_->set_scale(Scale(1.2));
      points_->set_rotation(game.engine.random.between(1, 10));
      return;
    }
    // Added fractions can miss the target by a little, so the end value is taken from old_point_
    // and not from the sum.
    point_count_ = std::floor(old_point_);
    show_points();
    points_->set_scale(Scale(1));
    points_->set_rotation(0);
    timer_anim_point_.cancel();
  });
}

// Throws three to seven copies of each spent ingredient into the cauldron, one after another.
// Flights left from an earlier mix are cleared first.
void svcEventHalloween::set_anim_bottle(const std::map<ItemId, Amount>& used) {
  flights_->clear();
  auto& random = game.engine.random;
  const Point cauldron = cauldron_->position();
  for (std::size_t n = 0; n < halloween::ingredients.size(); ++n) {
    const ItemId id = halloween::ingredients[n];
    if (!used.contains(id)) continue;
    const Handle<Image> icon = icons_[n];
    const int count = random.between(3, 7);
    const Millis step = random.between(250, 350);
    for (int j = 1; j <= count; ++j) {
      // The rising counter is added to the clock so that names differ from one flight to the next.
      const auto flying = flights_->add_image(
          item_picture(id), {.x = icon->x(),
                             .y = icon->y(),
                             .fit_width = _H * 0.06,
                             .name = "hlw_flight_" + std::to_string(++flights_made_ + game.engine.clock.steady())});
      flying->set_hit_testable(false);
      pulse(icon, icon_scale_[n], 150, 100);
      // Counting from 1 makes the first copy wait one step as well. At most the last one leaves
      // after 7 * 350 = 2450 ms and lands 300 ms later.
      const Millis at = step * j;
      // The first leg ends halfway between the screen's left edge and the cauldron, and 0.2 of _H
      // above it; the second drops into the pot. Together they make a simple arc.
      scope.tween(flying, {.time = 150,
                           .delay = at,
                           .x = cauldron.x / 2 + (centerX - FULL_W / 2) / 2,
                           .y = cauldron.y - _H * 0.2,
                           .rotation = static_cast<double>(random.between(1, 180))});
      scope.tween(flying, {.time = 150,
                           .delay = at + 150,
                           .x = cauldron.x,
                           .y = cauldron.y,
                           .rotation = static_cast<double>(random.between(180, 360)),
                           .on_complete = [this, flying] {
                             flying->remove();
                             set_anim_kotel();
                           }});
    }
  }
}

void svcEventHalloween::set_anim_kotel() { pulse(kotel_, kotel_scale_); }

// Shows the countdown until the event ends and the prize button after it. show() calls it, and the
// countdown's tick calls it again when time runs out, so it first clears the group and stops the
// old timer.
void svcEventHalloween::create_button_get_reward() {
  reward_->clear();
  timer_to_end_.cancel();
  const Mirror mirror(game);
  const double width = _W * button_w;
  const double x = centerX + mirror.offset(-_W / 2 + _W * 0.03 + width * 0.55);
  const double y = SAFE_Y + _H * prize_y;
  if (halloween::end_time < game.now()) {
    const auto button = reward_->add_group({.x = x, .y = y, .name = "hlw_prize"});
    button->add_image(folder + "priz_button.png", {.width = width * 1.1, .height = _H * button_h * 1.1});
    button
        ->add<ShadowedText>(
            {.text = game.TEXTS("halloween_event.get_prizes"), .style = {.font = font_title, .size = _H * 0.024}},
            {.x = mirror.offset(-width * 0.08)})
        ->shrink_to_fit({width * 0.7, _H * button_h * 0.8});
    const auto glow = game.libANIMATION.play(button, "chest_light",
                                             {.x = mirror.offset(width * 0.4), .width = _H * 0.1, .height = _H * 0.1});
    glow->set_hit_testable(false);
    mix_label_->set_visible(false);
    // Armed here and disarmed by the first touch, or by get_info() when the prize turns out to be
    // taken.
    click_reward_ = true;
    on_begin(
        button,
        [this, button] {
          if (!click_reward_) return;
          game.sound.click();
          // Cleared before the animation and the request, so a second touch during the 150 ms
          // pulse cannot claim again. The button then goes for good in this opening, whatever the
          // server answers.
          click_reward_ = false;
          const Scale scale = button->scale();
          scope.tween(button, {.time = 100, .scale = Scale(scale.x * 1.1, scale.y * 1.1)});
          scope.tween(button, {.time = 50, .delay = 100, .scale = scale, .on_complete = [this, button] {
                                 button->remove();
                                 get_reward();
                               }});
        },
        false);
  } else {
    const auto panel = reward_->add_group({.x = x, .y = y, .name = "hlw_countdown"});
    panel->add_image(folder + "bg_rewards.png", {.width = width * 1.1, .height = _H * button_h});
    time_left_ = panel->add_text({}, {.font = font_title, .size = _H * 0.022}, {.name = "hlw_time_left"});
    const auto tick = [this] {
      const Seconds left = halloween::end_time - game.now();
      // Below zero is the same moment at which end_time < now() turns true, so the rebuild takes
      // the button's branch. At exactly zero both tests still choose the countdown.
      if (left < 0) return create_button_get_reward();
      time_left_->set_text(game.TEXTS("halloween_event.to_end") + ": " + Mirror(game).figure(time2str(left)));
      time_left_->shrink_to_fit({_W * button_w, _H * button_h * 0.8});
    };
    // Called once by hand, or the panel would stand empty for its first second.
    tick();
    timer_to_end_ = scope.every(1000, tick);
  }
  const double home = reward_->x();
  reward_->set_x(home + mirror.offset(-_W * 0.5));
  scope.tween(reward_, {.time = 250, .delay = 100, .x = home});
}

void svcEventHalloween::get_reward() {
  game.api.cgi_perform(game.cgi.users.get_reward_halloween, [this](const Reply& reply) { rewarded(reply); });
}

// The reply carries new totals, not gains, so each gain is worked out against the config before
// the config is overwritten. That order must hold for items, things and resources alike.
void svcEventHalloween::rewarded(const Reply& reply) {
  if (!reply.succeeded()) return toast_failure(game, reply, "error_event_gifts");
  Config& config = game.CONFIG;
  Prize prize;
  Items items;
  if (items.read(reply.json["items"])) {
    for (const auto& [id, count] : items.items) {
      // With 4 owned and 7 in the reply the gain is 3; an item that the config does not hold
      // counts in full. Items that stayed level or fell are left off the card.
      const Amount gained = config.items.items.contains(id) ? count - config.items.items.of(id) : count;
      if (gained > 0) prize.items[id] = gained;
    }
    config.items.update(reply.json["items"]);
  }
  if (const auto things = read_things(reply.json["things"])) {
    prize.things = things_gained(config.things, *things);
    // Things are replaced as a whole by the list in the reply.
    config.things = *things;
  }
  Resources resources;
  if (reply.read("resources", resources)) {
    for (const auto& [key, amount] : resources) {
      if (amount > config.res.of(key)) prize.resources[key] = amount - config.res.of(key);
      config.res[key] = amount;
    }
    // The panel may not be on screen; the config already has the new amounts either way.
    if (game.SCENES.is_showed(Scene::UP_PANEL)) game.SCENES.get<svcRes>().update(config.res);
  }
  // A prize that arrives after the window has closed is kept in the config, but no card is shown.
  if (!showed()) return;
  show_msg(prize);
  mix_label_->set_visible(false);
}

// Builds the full-screen sheet shared by the rules and the rating: picture, title and exit.
// Callers add their content to the returned group, whose origin is the screen's centre. Heights
// measured from the safe top therefore start at SAFE_Y - centerY: with 40 and 640 that is -600,
// and with _H at 1200 a title_y of 0.05 gives -540.
Handle<Group> svcEventHalloween::open_overlay(const std::string& picture, const std::string& name,
                                              const std::string& title, double title_y) {
  const auto overlay = overlays_->add_group({.x = centerX, .y = centerY, .name = name});
  // The picture takes the touches, so that the buttons beneath the sheet cannot be pressed.
  overlay->add_image(folder + picture, {.width = FULL_W, .height = FULL_H})->swallow_touches();
  overlay->add<ShadowedText>({.text = game.TEXTS("halloween_event." + title),
                              .style = {.font = font_title, .size = _H * 0.034, .color = colors::gold}},
                             {.y = SAFE_Y - centerY + _H * title_y});
  // The sheet unrolls sideways from its middle, and close_overlay() rolls it up the same way.
  overlay->set_scale_x(0.0001);
  scope.tween(overlay, {.time = 200, .scale_x = 1});
  game.sound.play({.file = "ui/scroll.mp3", .channel = Channel::effect});
  const Mirror mirror(game);
  const double size = _H * 0.06;
  const auto exit = overlay->add_image(folder + "exit.png", {.x = mirror.offset(_W / 2 - size * 0.75),
                                                             .y = SAFE_Y - centerY + size * 0.75,
                                                             .width = size,
                                                             .height = size,
                                                             .name = name + "_exit"});
  on_begin(exit, [this, overlay, exit] { close_overlay(overlay, exit); });
  return overlay;
}

// Takes the upper edge of the view in the overlay's coordinates and turns it into the middle that
// the scroll view is placed by: a top of -500 with a height of 600 gives y = -200.
Handle<ScrollView> svcEventHalloween::add_table_view(const Handle<Group>& overlay, double top, Size size) const {
  return game.scrollView.create({.gr = overlay,
                                 .width = size.width,
                                 .height = size.height,
                                 .x = 0,
                                 .y = top + size.height / 2,
                                 .friction = 0.6,
                                 .bounce = false});
}

// The cross turns for 200 ms, then the sheet folds for another 200 and is removed at the end,
// taking its content along.
void svcEventHalloween::close_overlay(const Handle<Group>& overlay, const Handle<>& exit) {
  scope.tween(exit, {.time = 100, .rotation = 50});
  scope.tween(exit, {.time = 100, .delay = 100, .rotation = 0});
  scope.tween(overlay, {.time = 200, .delay = 200, .scale_x = 0.0001, .on_complete = [overlay] { overlay->remove(); }});
}

void svcEventHalloween::show_desc() {
  const auto overlay = open_overlay("hlw_description.jpg", "hlw_description", "desc", 0.05);
  const double top = SAFE_Y - centerY;
  const Mirror mirror(game);
  overlay->add_text(
      game.TEXTS("halloween_event.full_desc"),
      {.size = _H * 0.019, .color = black, .width = _W * 0.9, .height = _H * 0.2, .align = mirror.align(Align::left)},
      {.y = top + _H * 0.2});
  overlay->add_image(folder + "points_description.png",
                     {.y = top + _H * 0.335, .width = _W * 0.9, .height = _W * 0.9 * 150 / 960});
  // Each header stands over the middle of the column that it names, on the table's picture for this reading direction.
  const halloween::PrizeTable table = halloween::prize_table(game.right_to_left());
  const double width = _W * 0.9;
  const double headers = top + _H * 0.405;
  // Columns are given as shares of the table's width from its left edge, while the overlay counts
  // from the centre, hence the 0.5. A column from 0.2 to 0.5 has its middle at 0.35, so its header
  // stands at -0.15 of the width.
  for (const auto& [key, column] : {std::pair{"place", table.place}, std::pair{"prizes", table.prizes}}) {
    overlay
        ->add<ShadowedText>({.text = game.TEXTS("halloween_event." + std::string(key)),
                             .style = {.font = font_title, .size = _H * 0.024, .color = colors::gold}},
                            {.x = width * (column.middle() - 0.5), .y = headers})
        ->shrink_to_fit({width * (column.to - column.from) * 0.9, _H * 0.04});
  }
  const auto view = add_table_view(overlay, headers + _H * 0.025, {width, std::floor(0.565 * _H)});
  const double table_height = width * 1500 / 960;
  // Content is laid out from the view's top left corner, so the picture is centred at half the
  // width and hangs from its top edge.
  view->content()->add_image(folder + table.picture,
                             {.x = width / 2, .width = width, .height = table_height, .anchor = anchor::top});
  view->set_scroll_size({width, table_height});
}

void svcEventHalloween::show_rait() {
  // A second touch on the button while the sheet is still unrolling would otherwise put two lists
  // on top of each other.
  if (const auto previous = overlays_->find("hlw_rating")) previous->remove();
  const auto overlay = open_overlay("bg_rait.png", "hlw_rating", "rait", 0.035);
  const double top = SAFE_Y - centerY;
  overlay->add_image(folder + "line.png", {.y = top + _H * 0.07, .width = _W * 0.94, .height = _H * 0.008});
  const double width = _W * 0.9;
  const auto view = add_table_view(overlay, top + _H * 0.08, {width, std::floor(0.91 * _H)});
  std::vector<Rating> rows = ratings_;
  // Sorts a copy, highest points first. Equal points keep the order in which the server sent them,
  // and the place shown is simply the row's position, so two tied players get different places.
  std::ranges::stable_sort(rows, std::greater{}, &Rating::points);
  const Mirror mirror(game);
  const double band = _H * 0.08;
  const double gap = _H * 0.008;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Rating& row = rows[i];
    // Rows are placed by their middles. With _H at 1000 the band is 80 and the gap 8, so the rows
    // lie at 40, 128 and 216.
    const double y = band / 2 + static_cast<double>(i) * (band + gap);
    const auto line = view->content()->add_group({.x = width / 2, .y = y, .name = "hlw_row_" + std::to_string(i + 1)});
    // Every other row, beginning with the first, has a visible strip behind it.
    line->add_image(folder + "tasks_colorbar.jpg",
                    {.width = width, .height = band, .alpha = i % 2 == 0 ? 0.5 : 0, .visible = i % 2 == 0});
    line->add_text(row.name, {.font = font_title, .size = _H * 0.022, .color = colors::gold}, {.y = -band * 0.22});
    line->add_text(game.TEXTS("halloween_event.place") + ": " + std::to_string(i + 1), {.size = _H * 0.018},
                   {.x = mirror.offset(-width * 0.46), .y = band * 0.2, .anchor = mirror.anchor(anchor::left)});
    line->add_text(game.TEXTS("halloween_event.points") + ": " + mirror.figure(ci_norm(row.points)),
                   {.size = _H * 0.018, .color = yellow_ink},
                   {.x = mirror.offset(width * 0.46), .y = band * 0.2, .anchor = mirror.anchor(anchor::right)});
  }
  view->set_scroll_size({width, static_cast<double>(rows.size()) * (band + gap)});
}

// Lays the prize out as up to three rows in the order things, items, resources. A kind with
// nothing in it takes no row, so the following ones move up.
void svcEventHalloween::show_msg(const Prize& prize) {
  Gains gains{.resources = prize.resources, .items = prize.items};
  // Works on the gains in place, so the item and resource rows below are read from gains and not
  // from prize. Things are not part of it and come from prize directly.
  gems_to_items(gains);
  const auto card = overlays_->add_group({.x = centerX, .y = centerY, .alpha = 0, .name = "hlw_reward"});
  card->add_rect({FULL_W, FULL_H}, {.fill = black.with_alpha(0.5)})->swallow_touches();
  const double width = _W * 0.72;
  const double height = width * 860 / 700;
  card->add_image("interface/gift/canvas.png", {.width = width, .height = height});
  card->add<ShadowedText>({.text = game.TEXTS("halloween_event.reward"),
                           .style = {.font = font_title, .size = _H * 0.032, .color = rgb(0x0e3a00)},
                           .shadow = rgb(0x65ce45)},
                          {.y = -height * 0.36})
      ->shrink_to_fit({width * 0.8, _H * 0.05});

  struct Entry {
    std::string picture, caption;
  };
  std::vector<std::vector<Entry>> kinds;
  std::vector<Entry> things;
  for (const auto& [id, count] : prize.things) {
    // A thing that the reference does not know has neither a picture nor a name to show.
    const std::string name = thing_name(game, id);
    if (!name.empty())
      things.push_back(
          {"things/" + name + ".png", game.TEXTS("things", name) + " - " +
                                          persian_signs_after({"x", std::to_string(count)}, game.right_to_left())});
  }
  if (!things.empty()) kinds.push_back(std::move(things));
  if (!gains.items.empty()) {
    auto& row = kinds.emplace_back();
    for (const auto& [id, count] : gains.items)
      row.push_back({item_picture(game, id), persian_signs_after({"x", ci_norm(count)}, game.right_to_left())});
  }
  if (!gains.resources.empty()) {
    auto& row = kinds.emplace_back();
    for (const auto& [key, count] : gains.resources) {
      row.push_back({card_resource_picture(key), persian_signs_after({"x", ci_norm(count)}, game.right_to_left())});
    }
  }
  // Heights of the rows as shares of the card's height, and places across it as shares of its
  // width. The first index of spread is the number of entries less one, so two entries stand at
  // -0.145 and 0.145.
  static constexpr double row_y[] = {-0.09, 0.135, 0.33};
  static constexpr double spread[3][3] = {{0, 0, 0}, {-0.145, 0.145, 0}, {-0.23, 0, 0.23}};
  const Mirror mirror(game);
  for (std::size_t r = 0; r < kinds.size() && r < 3; ++r) {
    const auto& row = kinds[r];
    // Entries past the third are not drawn. A row is never empty, since empty kinds were left out
    // above, so shown - 1 cannot wrap below zero.
    const std::size_t shown = std::min<std::size_t>(row.size(), 3);
    for (std::size_t n = 0; n < shown; ++n) {
      const double x = mirror.offset(width * spread[shown - 1][n]);
      const double y = height * row_y[r];
      card->add_image(row[n].picture, {.x = x, .y = y - _H * 0.012, .fit_width = _H * 0.056, .fit_height = _H * 0.056});
      card->add<ShadowedText>({.text = row[n].caption, .style = {.font = font_dig, .size = _H * 0.017}},
                              {.x = x, .y = y + _H * 0.027})
          ->shrink_to_fit({width * 0.3, _H * 0.03});
    }
  }
  const auto button = card->add_group({.y = height * 0.455, .name = "hlw_reward_ok"});
  const double button_width = width * 0.42;
  const auto face =
      button->add_image("interface/gift/btn_normal.png", {.width = button_width, .height = button_width * 98 / 350});
  button->add<ShadowedText>({.text = game.TEXTS("gift_level.btn"), .style = {.font = font_title, .size = _H * 0.024}})
      ->shrink_to_fit({button_width * 0.8, _H * 0.04});
  // The card is removed once it has faded. The press shows through the swapped picture, so the
  // alpha stays at 1.
  press(button,
        {.action = [this,
                    card] { scope.tween(card, {.time = 150, .alpha = 0, .on_complete = [card] { card->remove(); }}); },
         .pressed_alpha = 1,
         .on_look =
             [face](bool pressed) {
               face->set_picture(pressed ? "interface/gift/btn_hit.png" : "interface/gift/btn_normal.png");
             }});
  scope.tween(card, {.time = 250, .alpha = 1});
}

}  // namespace brisolt
