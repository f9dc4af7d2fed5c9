/*
 * Runs a game of dice against the tavern's keeper: both throw, the player may double the bet and
 * either rerolls chosen dice or skips, the keeper answers and the result is shown. The outcome
 * comes from the server: play_round() sends a request, its reply is merged into session_, and a
 * timed list of beats draws the dice and points from there. The first round goes from start()
 * through first_throw() to second_round_menu(), the second from reroll() or skip() through
 * keeper_throw() to show_result(). After a result, a failed throw or a purchase, reopen() closes
 * the window and shows it again, and show() resets the state and reads the game anew.
 */
#include "events/svc_poker.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "economy/rewards/lib_logs.h"
#include "economy/rewards/rules/task_event.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/shapes.h"
#include "engine/scene/text.h"
#include "events/svc_tavern.h"
#include "events/town_sound.h"
#include "panels/svc_res.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/node_effects.h"
#include "ui/kit/press.h"
#include "ui/kit/shadowed_text.h"
#include "ui/kit/svc_btn.h"
#include "ui/kit/svc_decor_fr.h"
#include "ui/kit/svc_mini_tips.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

const std::string folder = "games/poker/";
constexpr Color gold_ink = rgb(0xffd700);
// Height over width of the table, so a board 1048 wide is 1240 high.
constexpr double board_aspect = 1240.0 / 1048;

// Resting places of the dice, as shares of the board's width and height from its centre. The
// player's row lies in the lower half and the keeper's in the upper one, and position 1 is the
// first entry.
constexpr Point user_row[] = {{-0.275, 0.21}, {-0.142, 0.255}, {0, 0.27}, {0.15, 0.255}, {0.285, 0.21}};
constexpr Point npc_row[] = {{-0.285, -0.205}, {-0.148, -0.255}, {0, -0.27}, {0.145, -0.257}, {0.275, -0.21}};
// Three patterns for dice that have just been thrown, in the same shares. One pattern serves a
// whole throw, so its dice never share a spot.
constexpr Point scatters[3][5] = {
    {{-0.15, -0.09}, {-0.12, 0.08}, {0, -0.03}, {0.10, 0.07}, {0.13, -0.10}},
    {{-0.16, 0.08}, {-0.06, -0.02}, {0.07, 0.10}, {0.11, -0.11}, {0.20, 0}},
    {{-0.15, -0.03}, {-0.07, 0.08}, {0.02, -0.09}, {0.07, 0.01}, {0.21, -0.01}},
};

// The moments of a throw, from its start.
constexpr Millis dice_appear = 1000;
// Dice begin to move into their row at 3500 ms and take 500 ms, so they come to rest just when the
// points appear at 4000 ms.
constexpr Millis dice_settle = 3500;
constexpr Millis dice_roll = 500;
constexpr Millis points_shown = 4000;

// The clamp keeps the name within the six face pictures: a face of 0 gives the picture for 1.
std::string face_picture(int face) { return folder + "_k" + std::to_string(std::clamp(face, 1, 6)) + ".png"; }

}  // namespace

// Everything left from the former round is reset first, because reopen() comes back here after
// each one. The way of leaving starts as elsewhere, so a close that names no other way counts as
// that.
void svcPoker::show() {
  session_ = {};
  have_session_ = false;
  bet_ = 0;
  attempts_ = 0;
  double_resp_ = false;
  chosen_.clear();
  leaving_ = Leaving::elsewhere;
  menu_ready_ = result_shown_ = second_throw_ = counting_ = starting_ = false;
  user_dice_ = npc_dice_ = rings_ = {};

  pause_town_sound(game);
  // The reply fills labels and dice layers that are created further down, so its handler must not
  // run before this method has built them.
  read_game();

  GR->add_rect({FULL_W * 1.5, FULL_H * 1.5}, {.fill = black.with_alpha(0.2)}, {.x = centerX, .y = centerY})
      ->swallow_touches();
  GR->add_image(folder + "background.jpg", {.x = centerX, .y = centerY, .width = FULL_W, .height = FULL_H});
  draw_board();
  game.svcDecorFr.show({.gr = GR,
                        .title = game.TEXTS("tavern.poker"),
                        .sep = SAFE_Y + FULL_H * 0.01,
                        .sep_width = true,
                        .hide_bg_frame = true});
  const auto back = game.button.showBack(GR, [this] {
    if (may_leave()) to_tavern();
  });
  back->set_x(back->x() - back->size().width / 5);
  draw_rules_control();
  // The layers are added from back to front: dice and labels over the start menu, then the round
  // menu and the result. The rules and the bet panel start transparent and hidden.
  start_menu_ = GR->add_group({.name = "start_menu"});
  cubes_ = GR->add_group();
  info_ = GR->add_group();
  rule_layer_ = GR->add_group({.alpha = 0, .visible = false});
  round_menu_ = GR->add_group({.name = "round_menu"});
  wings_ = GR->add_group();
  rate_layer_ = GR->add_group({.alpha = 0, .visible = false});
  draw_labels();

  const double width = board_.width * 0.464;
  btn_start_ = control(start_menu_, game.TEXTS("tavern.start_game"), width, -board_.height * 0.05, "poker_start");
  btn_rate_ = control(start_menu_, game.TEXTS("tavern.rate"), width, board_.height * 0.05, "poker_bet");
  const double buy_width = board_.width * 0.515;
  // This button shares the middle of the board with the other two and stays hidden until start()
  // finds no attempts left.
  btn_buy_ = control(start_menu_, game.TEXTS("tavern.update"), buy_width, 0, "poker_buy");
  btn_buy_->set_visible(false);
  btn_buy_->set_alpha(0);
  btn_buy_->add_image("raw/ruby.png", {.x = buy_width * 0.3, .fit_width = buy_width * 0.1});
  // The price is drawn twice in one place, gold and a transparent red, so that flash() can fade
  // from one to the other by name.
  for (const bool red : {false, true}) {
    btn_buy_->add_text(
        std::to_string(poker::attempts_price),
        {.font = font_dig, .size = buy_width * 0.08, .color = red ? rgb(0xff0000) : gold_ink, .align = Align::center},
        {.x = buy_width * 0.38, .anchor = anchor::left, .alpha = red ? 0.0 : 1.0, .name = red ? "price_red" : "price"});
  }
  press(btn_start_, [this] { start(); });
  press(btn_rate_, [this] { open_rate(); });
  press(btn_buy_, [this] { buy(); });
  rules();
  rate();
}

void svcPoker::hide() {
  redraw_top_panel();
  // Going back to the tavern or on to the next game keeps the town silent; any other way out hands its sound back.
  if (leaving_ == Leaving::elsewhere && !game.SCENES.closing_all()) resume_town_sound(game);
}

void svcPoker::draw_board() {
  // On a phone the table spans the screen; on a wider screen it keeps room above and below for the labels.
  const double width = std::min(_W * 0.97, _H * 0.62 / board_aspect);
  // Of the two limits the smaller one wins. With _W at 1000 and _H at 2000 they are 970 and 1048,
  // so the board is 970 wide and about 1148 high. Labels, buttons and dice are measured from this
  // size, so it has to be set before they are drawn.
  board_ = {width, width * board_aspect};
  board_center_ = {centerX, SAFE_Y + _H * 0.5};
  die_width_ = width * 0.0825;
  GR->add_image(folder + "central.jpg",
                {.x = board_center_.x, .y = board_center_.y, .width = board_.width, .height = board_.height});
}

void svcPoker::draw_labels() {
  const Mirror mirror(game);
  const double caption_size = board_.width * 0.047;
  const double value_size = board_.width * 0.055;
  // Draws a caption with its figure after it and returns only the figure, since the caption never
  // changes. Offsets and anchors go through the mirror, so the pair also runs the right way in a
  // right-to-left language.
  const auto label = [&](const std::string& caption, Point at, const std::string& name, bool gold = false) {
    const auto group = info_->add_group({.x = at.x, .y = at.y});
    const auto text = group->add<ShadowedText>(
        {.text = caption, .style = {.font = font_title, .size = caption_size, .align = mirror.align(Align::left)}},
        {.anchor = mirror.anchor(anchor::left)});
    // The figure starts where the measured caption ends, plus a small gap, so a longer translation
    // pushes it along instead of running into it.
    double x = mirror.offset(text->size().width + board_.width * 0.015);
    if (gold) {
      bet_gold_ = group->add_image("raw/gold.png",
                                   {.x = x + mirror.offset(board_.width * 0.052), .fit_width = board_.width * 0.093});
      // Makes room for the gold picture between the caption and the bet.
      x += mirror.offset(board_.width * 0.113);
    }
    return group->add_text(
        "0", {.font = font_dig, .size = value_size, .color = gold_ink, .align = mirror.align(Align::left)},
        {.x = x, .anchor = mirror.anchor(anchor::left), .name = name});
  };
  // The board reaches 0.5 of its height from the centre, so these lines of labels lie 8% of its
  // height outside its edges.
  const double below = board_center_.y + board_.height * 0.58;
  const double above = board_center_.y - board_.height * 0.58;
  const double left = centerX + mirror.offset(-board_.width * 0.46);
  const double right = centerX + mirror.offset(board_.width * 0.08);
  bet_label_ = label(game.TEXTS("tavern.rate_txt"), {left, below}, "poker_bet_value", true);
  my_points_ = label(game.TEXTS("tavern.my_points"), {right, below}, "poker_my_points");
  ai_points_ = label(game.TEXTS("tavern.ai_points"), {left, above}, "poker_ai_points");
  attempts_label_ = label(game.TEXTS("tavern.attempt"), {left, SAFE_Y + _H * 0.955}, "poker_attempts");
  counter_ = info_->add_text("", {.font = font_dig, .size = board_.width * 0.07, .color = rgb(0x00ff00)},
                             {.anchor = mirror.anchor(anchor::left)});
  counter_->set_visible(false);
}

void svcPoker::draw_rules_control() {
  // The smaller of the two limits applies, so the control does not grow too large on a wide
  // screen.
  const double width = std::min(_W * 0.12, _H * 0.068);
  const Point at{centerX + Mirror(game).offset(_W * 0.5 - width * 0.75), SAFE_Y + _H * 0.93};
  const auto group = GR->add_group({.x = at.x, .y = at.y, .name = "poker_rules"});
  group->add_image("interface/tavern/poker/poker_rule.png", {.width = width, .height = width});
  const double strip_width = width * 1.1;
  group->add_rect({strip_width, width * 0.3}, {.fill = black}, {.y = width * 0.55});
  group
      ->add<ShadowedText>(
          {.text = game.TEXTS("tavern.rule"), .style = {.font = font_title, .size = strip_width * 0.18}},
          {.y = width * 0.55})
      ->shrink_to_fit({.width = strip_width * 0.94});
  press(group, {.action = [this] { fade_in(rule_layer_); }, .sound = "ui/click2.mp3"});
}

void svcPoker::set_label(const Handle<Text>& label, std::int64_t value) {
  label->set_text(Mirror(game).figure(std::to_string(value)));
}

// The caption is drawn in gold and again in transparent red at the same spot. The names matter,
// because flash() looks the two up by them.
Handle<Group> svcPoker::control(const Handle<Group>& layer, const std::string& caption, double width, double y,
                                const std::string& name) {
  const auto group = layer->add_group({.x = board_center_.x, .y = board_center_.y + y, .name = name});
  group->add_image(folder + "field_text.png", {.width = width, .height = width * 120 / 486});
  group->add_text(caption, {.font = font_title, .size = width * 0.09, .color = gold_ink, .align = Align::center},
                  {.name = "caption"});
  group->add_text(caption, {.font = font_title, .size = width * 0.09, .color = rgb(0xff0000), .align = Align::center},
                  {.alpha = 0, .name = "caption_red"});
  return group;
}

// Gold fades out in the first 200 ms, red is in by 500 ms, starts to go at 700 ms and is gone at
// 1000 ms, and gold is back at 1200 ms. Buttons without a price lack those nodes, so a failed find
// is simply passed over.
void svcPoker::flash(const Handle<Group>& control) {
  for (const char* part : {"caption", "price"}) {
    const auto normal = control->find(part);
    if (!normal) continue;
    scope.tween(normal, {.time = 200, .alpha = 0, .tag = "anim_panel"});
    scope.tween(normal, {.time = 200, .delay = 1000, .alpha = 1, .tag = "anim_panel"});
  }
  for (const char* part : {"caption_red", "price_red"}) {
    const auto red = control->find(part);
    if (!red) continue;
    scope.tween(red, {.time = 300, .delay = 200, .alpha = 1, .tag = "anim_panel"});
    scope.tween(red, {.time = 300, .delay = 700, .alpha = 0, .tag = "anim_panel"});
  }
}

void svcPoker::toast(const std::string& key) {
  game.MINI_TIPS.show(game.TEXTS(key));
  game.MINI_TIPS.widen();
}

// Called for replies that did not succeed. If the reply itself is ok, the caller's own message is
// shown; otherwise it is the one about the connection.
void svcPoker::refused(const Reply& reply, const std::string& key) { toast(reply.ok() ? key : "error_server.connect"); }

// What the reply handler and the timers share about one throw. It is held by shared pointer,
// because both outlive the call that made it.
struct svcPoker::Round {
  std::vector<Beat> beats;
  bool answered = false;
  std::optional<std::size_t> held;  ///< The step that waits for the reply.
};

// The request and the timer of the first beat start together, and whichever finishes last carries
// the round on. With the first beat due at 1000 ms and a reply at 1500 ms, that beat waits until
// 1500 ms, and one planned for 3500 ms plays at 4000 ms. A failed request reopens the window,
// which reads the true state again.
void svcPoker::play_round(const Request& request, const std::string& failure, bool players_dice,
                          std::vector<Beat> beats) {
  auto round = std::make_shared<Round>(Round{.beats = std::move(beats)});
  game.api.cgi_perform(request, [this, opening = opening(), failure, players_dice, round](const Reply& reply) {
    if (!opening.alive()) return;
    if (!reply.succeeded()) {
      refused(reply, failure);
      return reopen();
    }
    // The session has to be up to date before the round counts as answered, since the beats read
    // faces and points from it.
    poker::take_throw(session_, reply.json["session"], players_dice);
    round->answered = true;
    // The held step is taken out before it is played, so it cannot be played twice.
    if (const auto held = std::exchange(round->held, std::nullopt)) play_beat(round, *held);
  });
  if (!round->beats.empty()) scope.after(round->beats.front().at, [this, round] { play_beat(round, 0); });
}

void svcPoker::play_beat(const std::shared_ptr<Round>& round, std::size_t index) {
  // Only the first beat can get stuck here: once the reply is in, the flag stays set for the rest
  // of the round.
  if (!round->answered) {
    round->held = index;
    return;
  }
  const std::vector<Beat>& beats = round->beats;
  // Steps of one moment follow each other at once.
  beats[index].step();
  while (index + 1 < beats.size() && beats[index + 1].at == beats[index].at) beats[++index].step();
  if (index + 1 == beats.size()) return;
  // The wait is the distance to the next beat and not its absolute moment, so a late reply shifts
  // the rest of the round and leaves its rhythm intact.
  scope.after(beats[index + 1].at - beats[index].at, [this, round, index] { play_beat(round, index + 1); });
}

// The menu is hidden once it is transparent, so no unseen buttons are left on the board.
void svcPoker::fade_out(const Handle<Group>& menu, Millis delay) {
  scope.tween(menu, {.time = 200, .delay = delay, .alpha = 0, .tag = "anim_panel", .on_complete = [menu] {
                       menu->set_visible(false);
                     }});
}

void svcPoker::redraw_top_panel() {
  if (game.SCENES.is_showed(Scene::UP_PANEL)) game.SCENES.get<svcRes>().update(game.CONFIG.res);
}

void svcPoker::read_game() {
  game.api.cgi_perform(game.cgi.poker.getPokerGame, [this, opening = opening()](const Reply& reply) {
    if (!opening.alive()) return;
    // After a failure have_session_ stays false, and the start button then does nothing.
    if (!reply.succeeded()) return refused(reply, "error_server.error_poker_start");
    session_ = poker::read_session(reply.json["session"]);
    have_session_ = true;
    // The bet and the attempts get copies of their own because the window changes them ahead of
    // the next reading: start() counts an attempt down, and count_up() raises the bet.
    bet_ = session_.bet;
    attempts_ = session_.turns;
    double_resp_ = false;
    set_label(bet_label_, bet_);
    set_label(attempts_label_, attempts_);
    // A game left after its first throw goes straight on to the second round.
    if (session_.waiting()) restore();
  });
}

void svcPoker::start() {
  // Until the game has been read, the attempts are not known.
  if (!have_session_ || starting_) return;
  // With no attempts left the start button flashes, both buttons fade from 1100 to 1300 ms, and
  // the purchase button fades in from 1400 ms in their place.
  if (attempts_ <= 0) {
    toast("tavern.start_error");
    flash(btn_start_);
    for (const auto& control : {btn_start_, btn_rate_}) {
      scope.tween(control, {.time = 200, .delay = 1100, .alpha = 0, .tag = "anim_panel", .on_complete = [control] {
                              control->set_visible(false);
                            }});
    }
    // It is made visible at once but is still transparent, so the tween alone brings it into view.
    btn_buy_->set_visible(true);
    scope.tween(btn_buy_, {.time = 200, .delay = 1400, .alpha = 1, .tag = "anim_panel"});
    return;
  }
  // Stays set until the window opens again, so a second tap while the menu fades cannot start
  // another round.
  starting_ = true;
  fade_out(start_menu_, 100);
  // The attempt is taken off before the server has answered. If the request fails, the window
  // reopens and shows the number that the server gives.
  set_label(attempts_label_, --attempts_);
  throw_sound();
  play_round(game.cgi.poker.getPokerStart, "error_server.error_poker_round_1", true, first_throw());
}

// Lists the beats of both hands, the keeper's running one points_shown behind the player's: 1000,
// 3500 and 4000 ms for the player, then 5000, 7500 and 8000 ms for the keeper. The list is built
// before the reply arrives, which works because each step reads session_ only when it is played.
std::vector<svcPoker::Beat> svcPoker::first_throw() {
  const auto appear = [this](Row row, const poker::Hand& hand) {
    const int scatter = game.engine.random.between(0, 2);
    for (int position = 1; position <= poker::dice; ++position) {
      place_die(row, position, hand[static_cast<std::size_t>(position - 1)], scatter);
    }
  };
  const auto settle = [this](Row row) {
    game.sound.play({.file = "game/poker/cube_finish.mp3"});
    for (int position = 1; position <= poker::dice; ++position) land(row, position);
  };
  return {{dice_appear,
           [this, appear] {
             toast("tavern.your_throw");
             appear(Row::user, session_.user);
           }},
          {dice_settle, [settle] { settle(Row::user); }},
          {points_shown,
           [this] {
             set_label(my_points_, session_.pts_user);
             throw_sound();
           }},
          {points_shown + dice_appear,
           [this, appear] {
             toast("tavern.opponents_throw");
             appear(Row::npc, session_.npc);
           }},
          {points_shown + dice_settle, [settle] { settle(Row::npc); }},
          {2 * points_shown, [this] {
             second_round_menu();
             set_label(ai_points_, session_.pts_npc);
           }}};
}

// Puts both hands straight into their rows, without the throw. Pattern 0 passed to place_die() has
// no effect on the outcome, since the position is overwritten at once.
void svcPoker::restore() {
  start_menu_->set_visible(false);
  for (int position = 1; position <= poker::dice; ++position) {
    const auto index = static_cast<std::size_t>(position - 1);
    place_die(Row::user, position, session_.user[index], 0)->set_position(row_place(Row::user, position));
    place_die(Row::npc, position, session_.npc[index], 0)->set_position(row_place(Row::npc, position));
  }
  set_label(my_points_, session_.pts_user);
  set_label(ai_points_, session_.pts_npc);
  // Kept so that double_bet() can tell a bet that is already doubled from a lack of money when the
  // server refuses.
  double_resp_ = session_.doubled;
  second_round_menu();
}

// Needs all five dice of the player on the board, because it attaches the press handlers to them.
// The flag keeps the menu and those handlers from being made twice in one opening.
void svcPoker::second_round_menu() {
  if (menu_ready_) return;
  menu_ready_ = true;
  const double width = board_.width * 0.464;
  const double height = width * 120 / 486;
  // The three buttons stand 1.1 of their height apart, which leaves a gap of a tenth between them.
  btn_reroll_ = control(round_menu_, game.TEXTS("tavern.reroll"), width, -1.1 * height, "poker_reroll");
  btn_double_ = control(round_menu_, game.TEXTS("tavern.double"), width, 0, "poker_double");
  btn_skip_ = control(round_menu_, game.TEXTS("tavern.skip"), width, 1.1 * height, "poker_skip");
  // While a doubling request is under way or the bet is still counting up, neither the buttons nor
  // the dice react.
  const auto unless_counting = [this] { return order_click.free() && !counting_; };
  press(btn_reroll_, {.action = [this] { reroll(); }, .enabled = unless_counting, .sound = "ui/click2.mp3"});
  press(btn_double_, {.action = [this] { double_bet(); }, .enabled = unless_counting, .sound = "ui/click2.mp3"});
  press(btn_skip_, {.action = [this] { skip(); }, .enabled = unless_counting, .sound = "ui/click2.mp3"});
  for (int position = 1; position <= poker::dice; ++position) {
    const auto die = user_dice_[static_cast<std::size_t>(position - 1)];
    die->set_name("die_" + std::to_string(position));
    press(die, {.action = [this, position] { toggle(position); },
                .enabled = [this] { return order_click.free() && !counting_ && !second_throw_; },
                .sound = "ui/click2.mp3"});
  }
}

void svcPoker::toggle(int position) {
  const auto index = static_cast<std::size_t>(position - 1);
  // Erasing tells in one step whether the die was chosen: if something was removed, the tap takes
  // the choice back and its ring goes too.
  if (chosen_.erase(position) > 0) {
    rings_[index]->remove();
    rings_[index] = {};
    return;
  }
  chosen_.insert(position);
  const Point at = row_place(Row::user, position);
  rings_[index] =
      cubes_->add_image("interface/tavern/poker/circle.png",
                        {.x = at.x, .y = at.y, .width = board_.width * 0.134, .height = board_.width * 0.134});
  // The ring lies over its die, so touches have to pass through it, or a second tap could not undo
  // the choice.
  rings_[index]->set_hit_testable(false);
}

void svcPoker::reroll() {
  if (chosen_.empty()) {
    toast("tavern.reroll_error");
    return flash(btn_reroll_);
  }
  // Set before the fade, so that no die can be chosen or released while the menu and the old dice
  // disappear.
  second_throw_ = true;
  fade_out(round_menu_);
  for (const int position : chosen_) {
    const auto index = static_cast<std::size_t>(position - 1);
    scope.tween(user_dice_[index], {.time = 200, .delay = 200, .alpha = 0, .tag = "anim_cube"});
    scope.tween(rings_[index], {.time = 200, .delay = 200, .alpha = 0, .tag = "anim_cube"});
  }
  // The chosen dice are fully faded after a delay of 200 ms and a tween of 200 ms, and only then
  // does the throw start.
  scope.after(400, [this] { second_throw(); });
}

// Sends the chosen positions and plays the player's beats, followed by those of the keeper. The
// request is a copy, so the list does not stay behind in the shared description.
void svcPoker::second_throw() {
  auto request = game.cgi.poker.getPokerTransfer;
  request.body["list"] = poker::transfer_list(chosen_);
  // Two or more dice rattle from the start of the throw. A single die has its own sound, played
  // when it appears.
  if (chosen_.size() >= 2) throw_sound();
  std::vector<Beat> beats = {{dice_appear,
                              [this] {
                                if (chosen_.size() == 1) game.sound.play({.file = "game/poker/cube_one.mp3"});
                                toast("tavern.your_throw");
                                const int scatter = game.engine.random.between(0, 2);
                                for (const int position : chosen_) {
                                  const auto index = static_cast<std::size_t>(position - 1);
                                  // The old die is only transparent so far. It is removed before
                                  // place_die() puts the new one into its place in the array, as
                                  // its handle is lost after that.
                                  user_dice_[index]->remove();
                                  if (rings_[index]) rings_[index]->remove();
                                  place_die(Row::user, position, session_.user[index], scatter);
                                }
                              }},
                             {dice_settle,
                              [this] {
                                game.sound.play({.file = "game/poker/cube_finish.mp3"});
                                for (const int position : chosen_) land(Row::user, position);
                              }},
                             {points_shown, [this] { set_label(my_points_, session_.pts_user); }}};
  // The keeper's first beat falls on the same moment as the player's points, so both are played
  // together, in the order of the list.
  std::ranges::move(keeper_throw(points_shown), std::back_inserter(beats));
  play_round(request, "error_server.error_poker_round_2", true, std::move(beats));
}

void svcPoker::double_bet() {
  auto request = game.cgi.poker.doubleRatePokerGame;
  request.body["bet"] = bet_;
  // The captured hold keeps order_click taken until the reply has been handled, which blocks
  // rerolling, skipping and choosing dice meanwhile.
  game.api.cgi_perform(request, [this, opening = opening(), busy = order_click.hold()](const Reply& reply) {
    if (!opening.alive()) return;
    if (!reply.succeeded()) {
      refused(reply, double_resp_ ? "tavern.is_double" : "tavern.no_money");
      return flash(btn_double_);
    }
    count_up(2 * bet_);
    // The place is read now, because the button will be gone when the skip button, from 300 ms on,
    // slides into it.
    const Point place = btn_double_->position();
    scope.tween(btn_double_, {.time = 200, .delay = 100, .alpha = 0, .tag = "anim_panel", .on_complete = [this] {
                                btn_double_->remove();
                              }});
    scope.tween(btn_skip_, {.time = 200, .delay = 300, .x = place.x, .y = place.y, .tag = "anim_panel"});
  });
}

// The bet takes its new value at once, so the result uses the right amount, and only the green
// figure runs up to it. Until it arrives, counting_ keeps the round menu and the dice from
// reacting.
void svcPoker::count_up(std::int64_t target) {
  counting_ = true;
  const std::int64_t from = bet_;
  bet_ = target;
  set_label(bet_label_, bet_);
  bet_label_->set_visible(false);
  // The figure's position is relative to its group, while the counter lies directly in the info
  // layer, so the two positions are added.
  const Point at = bet_label_->parent()->position() + bet_label_->position();
  counter_->set_position(at);
  counter_->set_text(std::to_string(from));
  counter_->set_visible(true);
  auto counter = std::make_shared<std::int64_t>(from);
  // The timer is shared with its own callback so that the callback can stop it. It is filled in
  // after the callback has been made, which is why the callback holds a pointer to it and not a
  // copy.
  auto timer = std::make_shared<Timer>();
  *timer = scope.every(10, [this, counter, target, timer] {
    *counter = poker::count_up(*counter);
    // A step may go past the target, so the smaller of the two is shown: a count of 205 on the way
    // to 200 appears as 200.
    counter_->set_text(Mirror(game).figure(std::to_string(std::min(*counter, target))));
    if (*counter < target) return;
    counter_->set_visible(false);
    bet_label_->set_visible(true);
    game.sound.play({.file = "kassa.mp3"});
    counting_ = false;
    timer->cancel();
  });
}

// Drops all chosen dice with their rings and leaves the throw to the keeper. No beat touches the
// player's points, so they stay as the first throw left them.
void svcPoker::skip() {
  for (auto& ring : rings_) {
    if (ring) ring->remove();
    ring = {};
  }
  chosen_.clear();
  second_throw_ = true;
  fade_out(round_menu_);
  auto request = game.cgi.poker.getPokerTransfer;
  request.body["list"] = "";
  // The keeper throws once the menu has faded.
  play_round(request, "error_server.error_poker_round_2", false, keeper_throw(200));
}

// The beats are counted from the given start: after a skip they fall at 200, 1200, 3700 and 4200
// ms, after a reroll at 4000, 5000, 7500 and 8000 ms.
std::vector<svcPoker::Beat> svcPoker::keeper_throw(Millis start) {
  return {{start,
           [this] {
             second_throw_ = true;
             // Which dice the keeper changes is known only from the reply, so the list is gathered
             // in this first beat and not when the beats are built. The later beats rely on it.
             keeper_changed_.clear();
             for (int position = 1; position <= poker::dice; ++position) {
               if (session_.npc_change[static_cast<std::size_t>(position - 1)] > 0) {
                 keeper_changed_.push_back(position);
               }
             }
             if (keeper_changed_.size() >= 2) throw_sound();
           }},
          {start + dice_appear,
           [this] {
             if (keeper_changed_.size() == 1) game.sound.play({.file = "game/poker/cube_one.mp3"});
             // A keeper who keeps every die shows the result at once.
             if (keeper_changed_.empty()) {
               toast("tavern.opponents_folder");
               return show_result();
             }
             toast("tavern.opponents_throw");
             const int scatter = game.engine.random.between(0, 2);
             for (const int position : keeper_changed_) {
               const auto index = static_cast<std::size_t>(position - 1);
               npc_dice_[index]->remove();
               place_die(Row::npc, position, session_.npc[index], scatter);
             }
           }},
          {start + dice_settle,
           [this] {
             // If the keeper changed nothing, the result is already on the screen. This beat and
             // the next one still come and must do nothing.
             if (keeper_changed_.empty()) return;
             game.sound.play({.file = "game/poker/cube_finish.mp3"});
             for (const int position : keeper_changed_) land(Row::npc, position);
           }},
          {start + points_shown, [this] {
             if (keeper_changed_.empty()) return;
             set_label(ai_points_, session_.pts_npc);
             show_result();
           }}};
}

// The flag lets the result be logged and drawn only once in an opening, whichever beat asks for
// it.
void svcPoker::show_result() {
  if (result_shown_) return;
  result_shown_ = true;
  const poker::Result result = poker::result_of(session_.pts_user, session_.pts_npc);
  game.LOG.dispatch(
      {.action = "game", .result = result == poker::Result::win ? "win" : "loose", .type = "poker", .count = 1});
  redraw_top_panel();
  const char* text = result == poker::Result::win    ? "opermap.capt_winner"
                     : result == poker::Result::loss ? "opermap.capt_looser"
                                                     : "tavern.dead_heat";
  game.MINI_TIPS.show(game.TEXTS(text), {.down = true});
  // The lower toast stands in the middle of the screen, the board in the middle of the safe area: it is moved onto the
  // board, whose amount comes under it.
  game.MINI_TIPS.GUI.bg->set_y(board_center_.y);
  game.MINI_TIPS.GUI.title->set_y(board_center_.y);

  const Mirror mirror(game);
  const bool lost = result == poker::Result::loss;
  // A loss shows the bet with a minus, a win with a plus, and a draw shows +0. A doubled bet of
  // 100 therefore appears as 200.
  const std::string amount = persian_signs_after(
      {lost ? "-" : "+", std::to_string(result == poker::Result::draw ? 0 : bet_)}, game.right_to_left());
  const auto panel =
      wings_->add_group({.x = board_center_.x, .y = board_center_.y + board_.height * 0.08, .name = "poker_result"});
  const auto figure = panel->add_text(
      amount,
      {.font = font_dig, .size = board_.width * 0.06, .color = lost ? rgb(0xff2400) : gold_ink, .align = Align::center},
      {.name = "poker_amount"});
  // The gold and the wings are placed from the measured half width, so they keep their distance
  // from an amount of any length.
  const double half = figure->size().width / 2;
  // The gold and the wings take a share of the screen's width, a smaller one on a tablet, whose board is narrower.
  const double gold_width = _W * (IS_IPAD ? 0.075 : 0.09);
  const auto gold =
      panel->add_image("raw/gold.png", {.x = mirror.offset(half + gold_width * 0.6), .fit_width = gold_width});
  if (lost) set_hue(gold, 15);
  const double wing_width = _W * (IS_IPAD ? 0.1 : 0.16);
  for (const double side : {-1.0, 1.0}) {
    // The wing on the gold's side has to clear the gold as well, hence the extra 1.1 of its width.
    const double x = side < 0 ? -half - wing_width * 0.55 : half + gold_width * 1.1 + wing_width * 0.55;
    // One picture serves both sides: a negative horizontal scale turns it round for the other one.
    const auto wing = panel->add_image(folder + "_victory_element.png", {.x = mirror.offset(x),
                                                                         .width = wing_width,
                                                                         .height = wing_width * 140 / 180,
                                                                         .scale = Scale(side * mirror.offset(1), 1)});
    if (lost) set_hue(wing, 45);
  }
  // The amount and its gold stand centred on the board, under the toast, and the wings at their sides with them.
  panel->set_x(board_center_.x - mirror.offset(gold_width * 0.55));
  // The panel rises by twice its height from 2500 to 3050 ms, then the labels and dice fade from
  // 3150 to 3850 ms.
  scope.tween(
      panel,
      {.time = 550, .delay = 2500, .y = -2 * panel->size().height, .alpha = 0, .relative = true, .tag = "anim_panel"});
  scope.tween(info_, {.time = 700, .delay = 3150, .alpha = 0, .tag = "anim_panel"});
  // Only this tween carries the reopening, so the window is reopened once, after everything has
  // faded.
  scope.tween(cubes_,
              {.time = 700, .delay = 3150, .alpha = 0, .tag = "anim_cube", .on_complete = [this] { reopen(); }});
}

// A refusal leaves the button in place, so the purchase can be tried again. After a success the
// new number of attempts is not worked out here: the reopened window reads it from the server.
void svcPoker::buy() {
  game.api.cgi_perform(
      game.cgi.poker.rubyPokerGame, [this, opening = opening(), busy = order_click.hold()](const Reply& reply) {
        if (!opening.alive()) return;
        if (!reply.succeeded()) {
          refused(reply, "tavern.rate_error4");
          return flash(btn_buy_);
        }
        redraw_top_panel();
        game.sound.play({.file = "kassa.mp3"});
        scope.tween(btn_buy_, {.time = 1000, .alpha = 0, .tag = "anim_panel", .on_complete = [this] { reopen(); }});
      });
}

void svcPoker::reopen() {
  // Set before closing, because hide() uses it to decide whether the town gets its sound back.
  leaving_ = Leaving::again;
  close();
  game.SCENES.show<svcPoker>();
}

void svcPoker::to_tavern() {
  // As in reopen(), this goes before the close, so the town stays silent on the way back to the
  // tavern.
  leaving_ = Leaving::to_tavern;
  close();
  game.SCENES.show<svcTavern>();
}

// Creates a die at its scattered spot with a random turn and stores it under its row and position.
// A die already stored there is not removed, so callers replacing one have to do that first.
Handle<Image> svcPoker::place_die(Row row, int position, int face, int scatter) {
  const Point at = scatter_place(scatter, position);
  const auto die = cubes_->add_image(
      face_picture(face),
      {.x = at.x, .y = at.y, .fit_width = die_width_, .rotation = double(game.engine.random.between(1, 90))});
  (row == Row::user ? user_dice_ : npc_dice_)[static_cast<std::size_t>(position - 1)] = die;
  return die;
}

// Slides a die that place_die() has stored into its row, slowing towards the end and turning to a
// new random angle, which looks like a roll.
void svcPoker::land(Row row, int position) {
  const auto die = (row == Row::user ? user_dice_ : npc_dice_)[static_cast<std::size_t>(position - 1)];
  const Point at = row_place(row, position);
  scope.tween(die, {.time = dice_roll,
                    .x = at.x,
                    .y = at.y,
                    .rotation = double(game.engine.random.between(1, 90)),
                    .easing = Easing::out_quad,
                    .tag = "anim_cube"});
}

// Positions count from 1. On a board 1000 wide and 1183 high, the player's position 3 lies in the
// middle, about 319 below the centre.
Point svcPoker::row_place(Row row, int position) const {
  const Point offset = (row == Row::user ? user_row : npc_row)[position - 1];
  return {board_center_.x + offset.x * board_.width, board_center_.y + offset.y * board_.height};
}

// The pattern must be 0 to 2 and the position 1 to 5, as neither is checked. Both hands use the
// same patterns around the centre of the board.
Point svcPoker::scatter_place(int scatter, int position) const {
  const Point offset = scatters[scatter][position - 1];
  return {board_center_.x + offset.x * board_.width, board_center_.y + offset.y * board_.height};
}

// Picks one of two recordings at random, so that throws in a row do not all sound alike.
void svcPoker::throw_sound() {
  game.sound.play({.file = fmt::format("game/poker/cube_{}.mp3", game.engine.random.between(1, 2))});
}

}  // namespace brisolt
