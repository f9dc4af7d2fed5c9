/*
 * Runs the lock-picking game of a chest, from drawing the board to showing the loot. create builds
 * the scene and has gen_pole lay out the pins; each tap then goes to work_node, which moves the
 * pick, counts damage and decides which pins may be tapped next. An exit pin leads to work_gear,
 * which draws the outcome and reports it through complete, and completed applies the reply to the
 * player's config. Pin states and move_order keep taps out while something moves. Leaving after
 * the first move goes through func_back, which reports a failed attempt.
 */
#include "economy/svc_chest_break.h"

#include "core/game.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/state/config.h"
#include "data/animations/animations.h"
#include "data/db_items.h"
#include "data/texts.h"
#include "economy/rewards/lib_logs.h"
#include "economy/rules/item_records.h"
#include "economy/svc_inventory.h"
#include "economy/svc_items.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/shapes.h"
#include "engine/scene/sprite.h"
#include "engine/scene/text.h"
#include "panels/svc_res.h"
#include "tutorial/chest_tutorial.h"
#include "tutorial/tutorial_core.h"
#include "ui/boxes/svc_message.h"
#include "ui/kit/look.h"
#include "ui/kit/press.h"
#include "ui/kit/shadowed_text.h"
#include "ui/kit/svc_animation.h"
#include "ui/kit/toast.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

constexpr int chest_chapter = 10;
constexpr int chapter_done = 9;
constexpr int opened_frame = 5;  ///< The sixth, counted from 0.
// A move of the pick takes slide_delay plus speed, 700 ms in all; work_gear counts on this sum
// when it times the pick's last move.
constexpr Millis slide_delay = 200;
constexpr Millis speed = 500;
constexpr Millis sparkle_period = 1700;
constexpr double star_offsets[] = {0.003, 0.005, -0.003, -0.008, 0.01};
const std::string folder = "interface/chest_break/";

// The steps in work_gear are timed by the trail animation; 800 ms stands in when it isn't found.
Millis trail_time() {
  const Animation* trail = find_animation("trail");
  return trail ? trail->time : 800;
}

}  // namespace

// Column 3 is the middle and row 5 the base line, with rows counted upward from it. With a pitch
// of 60, pin (1, 1) lies 120 left of the middle and 240 above row 5.
Point svcChestBreak::pin_at(int row, int column) const {
  return {SAFE_X + _W * 0.5 + (column - 3) * pitch_, SAFE_Y + _H * 0.85 - (side - row) * pitch_};
}

Handle<Sprite> svcChestBreak::pin(int row, int column) const {
  if (!LockBoard::on_board(row, column) || !showed()) return {};
  return node_[row - 1][column - 1].spr;
}

// The horizontal trail between columns j and j + 1 of a row. Off the board the answer is null,
// which work_trail ignores, so callers needn't check the borders.
svcChestBreak::Segment* svcChestBreak::gor(int row, int j) {
  if (row < 1 || row > side || j < 1 || j > side - 1) return nullptr;
  return &trail_gor_[row - 1][j - 1];
}

// The vertical trail just above row r. Row 1 holds the trails that lead out at the top, and side +
// 1 those that enter below row 5, which is why there is one row more than there are pins.
svcChestBreak::Segment* svcChestBreak::vert(int r, int column) {
  if (r < 1 || r > side + 1 || column < 1 || column > side) return nullptr;
  return &trail_vert_[r - 1][column - 1];
}

// Reads the sprite's frame and not the pin's state, so a pin counts as opened only once its
// animation has got to that frame. The board check comes first, since callers pass neighbours that
// may lie off the board.
bool svcChestBreak::opened(int row, int column) const {
  return LockBoard::on_board(row, column) && node_[row - 1][column - 1].spr->frame() == opened_frame;
}

void svcChestBreak::create(const int& id) {
  chest_id = id;
  mode = lock_mode(id);
  integrity = 0;
  is_exit = false;
  move_order = false;
  cash_.reset();
  log.clear();
  loot_items_.clear();
  loot_res_.clear();
  node_ = {};
  // work_node plays a dead end's animation only where no handle is held yet, so this has to be
  // empty for a new board.
  block_ = {};
  trail_gor_ = {};
  trail_vert_ = {};
  around_ = {};
  GUI = {};
  // The smaller limit wins, so five columns take at most 90 percent of the width: 720 by 1280
  // gives min(129.6, 128) = 128.
  pitch_ = std::min(_W * 0.18, _H * 0.1);

  GR->add_image(folder + "bg.jpg", {.x = centerX, .y = centerY, .width = FULL_W, .height = FULL_H})->swallow_touches();
  draw_lock();
  draw_board();
  GUI.pick_group = GR->add_group();
  GUI.pick = GUI.pick_group->add_image(
      folder + "stick.png", {.fit_height = pitch_ * 1.1, .anchor = {0.5, 0.08}, .visible = false, .name = "pick"});
  // The pick comes to rest on the pins, so touches must pass through it to reach them.
  GUI.pick->set_hit_testable(false);

  const auto dial = GR->add_image(folder + "indicator.png", {.x = SAFE_X + _W * 0.88,
                                                             .y = SAFE_Y + _H * 0.035,
                                                             .fit_width = std::min(_W * 0.13, _H * 0.068),
                                                             .name = "indicator"});
  indicator = GR->add_image(folder + "indicator_arrow.png", {.x = dial->x(),
                                                             .y = dial->y(),
                                                             .fit_height = dial->shown_height() * 0.4,
                                                             .anchor = {0.5, 0.95},
                                                             .rotation = -90});
  GUI.back = GR->add_image("interface/frame/go_back.png",
                           {.x = SAFE_X + _W * 0.08, .y = SAFE_Y + _H * 0.04, .fit_width = _W * 0.12, .name = "back"});
  on_press(game, GUI.back,
           {.action = [this] { func_back(); },
            .enabled = [this] { return order_click.free() && order_back.free(); },
            .sound = "ui/click2.mp3",
            .pressed_alpha = 1,
            .on_look =
                [back = GUI.back](bool pressed) {
                  back->set_picture(pressed ? "interface/frame/go_back_hit.png" : "interface/frame/go_back.png");
                }});
  GUI.loot = GR->add_group();

  // This needs draw_board to have run, since it sets pin states and plays the entry trails on
  // sprites made there.
  gen_pole();
  start_animation();
  work_indicator();
  scope.every(sparkle_period, [this] { anm_blink(); });
  game.chestTUTORIAL.check_events();
}

void svcChestBreak::draw_lock() {
  const Point top = pin_at(1, 3);
  GUI.lock = GR->add_image(folder + "upper_part.png",
                           {.x = top.x, .y = top.y - pitch_ * 1.75, .fit_width = _W * 0.62, .name = "lock"});
  const double lock_y = GUI.lock->y();
  const double width = GUI.lock->shown_width();
  for (int n = 0; n < 2; ++n) {
    const double sign = n == 0 ? -1 : 1;
    GUI.fingers[n] =
        GR->add_image(folder + "palec.png", {.x = top.x + sign * width * 0.62, .y = lock_y, .fit_width = width * 0.28});
    // One picture serves both sides; the negative x scale mirrors it for the right one.
    if (sign > 0) GUI.fingers[n]->set_scale(Scale(-GUI.fingers[n]->scale().x, GUI.fingers[n]->scale().y));
  }
  GUI.elements[0] =
      GR->add_image(folder + "elem_side.png", {.x = top.x - width * 0.26, .y = lock_y, .fit_width = width * 0.16});
  GUI.elements[1] = GR->add_image(folder + "elem_centr.png", {.x = top.x, .y = lock_y, .fit_width = width * 0.24});
  GUI.elements[2] =
      GR->add_image(folder + "elem_side.png", {.x = top.x + width * 0.26, .y = lock_y, .fit_width = width * 0.16});
}

void svcChestBreak::draw_board() {
  GUI.board = GR->add_group({.name = "board"});
  const auto& board = GUI.board;
  const Point corner = pin_at(1, 1);
  const double height = pitch_ * 5.2;
  for (const int sign : {-1, 1}) {
    board->add_image(folder + "side.png", {.x = pin_at(3, 3).x + sign * pitch_ * 2.75,
                                           .y = pin_at(3, 3).y,
                                           .width = pitch_ * 0.45,
                                           .height = height,
                                           .scale = Scale(sign, 1)});
  }
  (void)corner;
  // The cover tiles lie between the pins, from the border above row 1 to the one below row 5.
  for (int r = 1; r <= side + 1; ++r) {
    for (int j = 1; j < side; ++j) {
      const double x = (pin_at(1, j).x + pin_at(1, j + 1).x) / 2;
      // Each tile sits half a pitch above its row, midway between two rows of pins. The sixth row
      // of tiles has no pins of its own, so it takes row 5 and adds a pitch, which puts it half a
      // pitch below row 5.
      const double y = (r <= side ? pin_at(r, 1).y : pin_at(side, 1).y + pitch_) - pitch_ / 2;
      board->add_image(folder + "sheet_new.png", {.x = x, .y = y, .width = pitch_ * 0.98, .height = pitch_ * 0.98});
      around_[r - 1][j - 1] = board->add_image(
          folder + "around0.png", {.x = x, .y = y, .width = pitch_ * 0.98, .height = pitch_ * 0.98, .visible = false});
    }
  }
  for (const int column : {2, 3, 4}) {
    board->add_image(
        folder + "enters.png",
        {.x = pin_at(side, column).x, .y = pin_at(side, column).y + pitch_ * 0.95, .fit_width = pitch_ * 0.55});
  }
  const double trail_scale = pitch_ / 160;
  for (int row = 1; row <= side; ++row) {
    for (int j = 1; j < side; ++j) {
      const Point a = pin_at(row, j);
      gor(row, j)->spr = game.libANIMATION.show(
          board, "trail", {.x = a.x + pitch_ / 2, .y = a.y, .scale = Scale(trail_scale), .visible = false}, 1);
    }
  }
  for (int r = 1; r <= side + 1; ++r) {
    for (int column = 1; column <= side; ++column) {
      const Point below = r <= side ? pin_at(r, column) : pin_at(side, column) + Point{0, pitch_};
      vert(r, column)->spr = game.libANIMATION.show(
          board, "trail",
          {.x = below.x, .y = below.y - pitch_ / 2, .scale = Scale(trail_scale), .rotation = -90, .visible = false}, 1);
    }
  }
  for (int row = 1; row <= side; ++row) {
    for (int column = 1; column <= side; ++column) {
      const Point at = pin_at(row, column);
      Pin& pin = node_[row - 1][column - 1];
      pin.spr = game.libANIMATION.show(board, "node_unlock",
                                       {.x = at.x,
                                        .y = at.y,
                                        .scale = Scale(pitch_ * 0.62 / 112),
                                        .name = "pin_" + std::to_string(row) + "_" + std::to_string(column)},
                                       1);
      // Every pin listens from the start; work_node turns away those whose state isn't unlock.
      on_touch_down(pin.spr, [this, row, column] { work_node(row, column); });
    }
  }
}

void svcChestBreak::gen_pole() {
  // The pins get a copy of the dead ends for work_node, while board_ is kept for the hints in
  // work_tile. Only columns 2 to 4 of row 5 can be tapped at first.
  board_ = generate_board(mode, game.engine.random);
  for (int row = 1; row <= side; ++row) {
    for (int column = 1; column <= side; ++column) node_[row - 1][column - 1].block = board_.dead_end(row, column);
  }
  for (const int column : {2, 3, 4}) {
    work_trail(vert(side + 1, column));
    node_[side - 1][column - 1].state = State::unlock;
  }
}

void svcChestBreak::start_animation() {
  move_order = true;
  game.sound.play({.file = "chest_break/start.mp3"});
  for (const int column : {2, 3, 4}) {
    const Point entry = pin_at(side, column) + Point{0, pitch_ * 0.95};
    const auto stick =
        GR->add_image(folder + "stick.png",
                      {.x = entry.x, .y = entry.y, .fit_height = pitch_ * 1.1, .anchor = {0.5, 0.08}, .alpha = 0});
    stick->set_hit_testable(false);
    scope.tween(stick, {.time = 500, .delay = 350, .alpha = 1, .tag = "tr_chest_break"});
    scope.tween(stick, {.time = 700, .delay = 850, .y = pin_at(side, column).y, .tag = "tr_chest_break"});
    scope.tween(stick, {.time = 500, .delay = 1800, .alpha = 0, .tag = "tr_chest_break", .on_complete = [stick] {
                          stick->remove();
                        }});
  }
  // The sticks finish fading at 1800 + 500 = 2300 ms, and only then do taps count.
  scope.after(2300, [this] { move_order = false; });
}

void svcChestBreak::play_moving_sound() {
  constexpr const char* sounds[] = {"chest_break/moving_lock_01.mp3", "chest_break/moving_lock_02.mp3",
                                    "chest_break/moving_lock_03.mp3", "chest_break/moving_lock_04.mp3"};
  game.sound.play({.file = game.engine.random.pick(sounds)});
}

void svcChestBreak::work_trail(Segment* segment) {
  // A trail lights up and sounds once. Callers may therefore pass trails that are already lit, or
  // null ones from beyond the border.
  if (!segment || segment->state == State::unlock) return;
  segment->state = State::unlock;
  segment->spr->set_visible(true);
  segment->spr->play();
  play_moving_sound();
}

// Expects two pins next to each other and gives the same trail in both directions: (3, 2) and (3,
// 3) share gor(3, 2), and (3, 2) and (4, 2) share vert(4, 2).
svcChestBreak::Segment* svcChestBreak::trail_between(std::pair<int, int> from, std::pair<int, int> to) {
  const auto [r, c] = to;
  if (from.first == r) return from.second < c ? gor(r, c - 1) : gor(r, c);
  return from.first < r ? vert(r, c) : vert(r + 1, c);
}

void svcChestBreak::lock_node() {
  for (auto& row : node_) {
    for (Pin& pin : row) pin.state = State::lock;
  }
}

// A free pin becomes the pick's new place, kept in cash_. A dead end adds damage instead, and the
// pick stays at the last free pin, whose neighbours are opened for tapping again. So `current` is
// where the pick stands after the tap, not always the pin that was tapped.
void svcChestBreak::work_node(int row, int column) {
  Pin& tapped = node_[row - 1][column - 1];
  if (!order_click.free() || tapped.state != State::unlock || move_order) return;

  order_exit.hold(scope);
  // From the first move on, func_back asks before it closes and reports the attempt as failed.
  is_exit = true;
  play_moving_sound();
  if (cash_) work_trail(trail_between(*cash_, {row, column}));

  std::pair<int, int> current{row, column};
  if (tapped.block) {
    auto& revealed = block_[row - 1][column - 1];
    if (!revealed) {
      const Point at = pin_at(row, column);
      revealed = game.libANIMATION.play(GUI.board, "node_lock",
                                        {.x = at.x, .y = at.y, .scale = Scale(pitch_ * 0.62 / 112)}, 1);
      revealed->set_hit_testable(false);
    }
    // All four trails around a dead end light up; on the border some of these are null and are
    // skipped.
    for (Segment* around : {gor(row, column - 1), gor(row, column), vert(row, column), vert(row + 1, column)}) {
      work_trail(around);
    }
    // The first tap can't land here: only row 5, columns 2 to 4, is open then, and generate_board
    // keeps those pins free. So cash_ already holds a pin when a dead end is hit.
    current = cash_.value_or(current);
    // Despite its name this counts damage upward from 0. A third hit brings the "broken" message
    // but doesn't stop the game; it lowers the odds in lock_chance, which has no lower step after
    // 3.
    ++integrity;
    work_indicator();
    get_msg(game.TEXTS("chest_break", integrity <= 2 ? "damage" : "broken"));
    game.sound.play({.file = "chest_break/locked.mp3"});
  }

  // All pins are locked before the neighbours are opened, so those of the previous place can't be
  // tapped any more. From (5, 1) only (4, 1) and (5, 2) open, as the other two lie off the board.
  lock_node();
  const auto [cr, cc] = current;
  for (const auto& [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
    if (LockBoard::on_board(cr + dr, cc + dc)) node_[cr + dr - 1][cc + dc - 1].state = State::unlock;
  }
  // After a dead end, or on the way back, the pick's pin may be open already, and its animation
  // must not start over.
  if (!opened(cr, cc)) node_[cr - 1][cc - 1].spr->play();
  // No free pin has been reached yet, so the pick first appears below the tapped column. Its fade
  // takes 200 ms, the same as slide_delay, so it is fully visible when it starts to slide.
  if (!cash_) {
    const Point entry = pin_at(side, column) + Point{0, pitch_ * 0.95};
    GUI.pick->set_position(entry);
    GUI.pick->set_alpha(0);
    GUI.pick->set_visible(true);
    scope.tween(GUI.pick, {.time = 200, .alpha = 1, .tag = "tr_chest_break"});
  }
  work_target(cr, cc);
  // This comes after the neighbours were opened, because work_gear locks every pin again;
  // otherwise they could be tapped once the slide ends.
  if (is_exit_pin(cr, cc)) work_gear(cc);

  log.push_back({.k = row, .i = column, .is_block = tapped.block});
  // Set last, because the trail and the pick's first appearance above depend on the previous
  // value.
  if (!tapped.block) cash_ = {row, column};
}

// Taps are blocked until the slide ends, even after a dead end, when the pick is sent to the pin
// it already stands on. Trails and hints follow on arrival.
void svcChestBreak::work_target(int row, int column) {
  move_order = true;
  const Point at = pin_at(row, column);
  scope.tween(GUI.pick, {.time = speed,
                         .delay = slide_delay,
                         .x = at.x,
                         .y = at.y,
                         .tag = "tr_chest_break",
                         .on_complete = [this, row, column] {
                           move_order = false;
                           fix_trail(row, column);
                           work_tile(row, column);
                         }});
}

// Joins the pin to every opened neighbour, not just the one the pick came from, so ways that meet
// are drawn as connected. Dead ends never take part, since their own sprites aren't played.
void svcChestBreak::fix_trail(int row, int column) {
  if (!opened(row, column)) return;
  for (const auto& [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
    if (opened(row + dr, column + dc)) work_trail(trail_between({row + dr, column + dc}, {row, column}));
  }
}

// Uncovers the two tiles above the pin, which lie between its row and the one above; row 1 has
// none. Column 1 has no left tile and column 5 no right one. From (3, 2) the left tile is the one
// between columns 1 and 2, and its picture is around0 to around3 by the count of dead ends.
void svcChestBreak::work_tile(int row, int column) {
  if (row < 2) return;
  for (const bool left : {true, false}) {
    const int j = left ? column - 1 : column;
    if (j < 1 || j > side - 1) continue;
    Handle<Image>& tile = around_[row - 1][j - 1];
    // An uncovered tile needs no new count: the pick stands on free pins only, so the tile's lower
    // corners give the same number from either side.
    if (tile->visible()) continue;
    tile->set_picture(folder + "around" + std::to_string(hint_count(board_, row, column, left)) + ".png");
    tile->set_visible(true);
  }
}

void svcChestBreak::work_indicator() {
  if (integrity > 3) return;
  // Dial angles are counted from the rotation of -90 that create starts with: no damage gives 15 -
  // 90 = -75, and one hit 57 - 90 = -33.
  scope.tween(indicator, {.time = 500, .rotation = needle_angle(integrity) - 90, .tag = "tr_chest_break"});
}

// Plays the ending after an exit pin is reached. With a trail of 800 ms, the exit trail lights at
// 800, the pick starts into the lock at 200 + 500 + 1400 = 2100, and the outcome is drawn at 2400.
// The back button goes first, so the round can't be left once its end has begun.
void svcChestBreak::work_gear(int column) {
  const Millis trail = trail_time();
  GUI.back->set_visible(false);
  order_back.hold(scope);
  lock_node();
  scope.after(trail, [this, column] { work_trail(vert(1, column)); });
  scope.tween(GUI.pick, {.time = 1000,
                         .delay = slide_delay + speed + 1400,
                         .y = GUI.lock->y() + GUI.lock->shown_height() * 0.1,
                         .tag = "tr_chest_break"});
  scope.after(3 * trail, [this] {
    game.sound.play({.file = "chest_break/start.mp3", .event = [this, opening = opening()] {
                       if (opening.alive()) game.sound.play({.file = "chest_break/finish.mp3"});
                     }});
    // A chance of 75 wins on draws of 1 to 75, and one of 100 wins on every draw.
    const bool won = game.engine.random.between(1, 100) <= lock_chance(mode, integrity);
    for (std::size_t n = 0; n < GUI.fingers.size(); ++n) {
      scope.tween(GUI.fingers[n], {.time = 1200,
                                   .x = GUI.lock->x() + (n == 0 ? -1 : 1) * GUI.lock->shown_width() * 0.42,
                                   .tag = "tr_chest_break"});
    }
    scope.tween(GUI.pick, {.time = 4200, .delay = 1200, .rotation = -150, .tag = "tr_chest_break"});
    for (std::size_t n = 0; n < GUI.elements.size(); ++n) {
      Motion turn{.time = 4200, .delay = 1200, .rotation = 150, .tag = "tr_chest_break"};
      // All elements turn for the same time, so just one of them carries the follow-up, which must
      // run once.
      if (n == 0) {
        turn.on_complete = [this, won] {
          if (won) return complete(true);
          get_msg(game.TEXTS("chest_break.locked"), rgb(0xcf5555));
          game.sound.play({.file = "chest_break/locked.mp3"});
          scope.after(3500, [this] { close(); });
        };
      }
      scope.tween(GUI.elements[n], turn);
    }
    // A loss is reported at once, while its message and the closing wait for the turn to end. A
    // win is reported only when the turn ends, at 1200 + 4200 = 5400 ms, so each round sends a
    // single request. The return also skips the sphere, which belongs to a win.
    if (!won) return complete(false);
    scope.after(1600, [this] {
      GUI.sphere = game.libANIMATION.show(
          GR, "sphere", {.x = GUI.lock->x(), .y = GUI.lock->y(), .scale = Scale(_W * 0.0022), .alpha = 0}, 1);
      scope.tween(GUI.sphere, {.time = 800, .alpha = 1, .tag = "tr_chest_break", .on_complete = [this] {
                                 get_msg(game.TEXTS("chest_break.opened"), rgb(0x71bf5e));
                                 GUI.sphere->play();
                                 GUI.sphere->on_end([this] {
                                   if (!order_click.free()) return;
                                   scope.tween(GUI.sphere, {.time = 800,
                                                            .alpha = 0,
                                                            .tag = "tr_chest_break",
                                                            .on_complete = [this] { GUI.sphere->remove(); }});
                                 });
                               }});
    });
  });
}

void svcChestBreak::complete(bool result) {
  auto request = game.cgi.users.open_chest;
  request.body["typeChest"] = chest_id;
  request.body["result"] = result;
  // The handle tells whether the opening that sent the request is still there when the reply
  // comes, since completed works on its scene.
  game.api.cgi_perform(request, [this, result, opening = opening()](const Reply& reply) {
    if (opening.alive()) completed(result, reply);
  });
}

void svcChestBreak::completed(bool result, const Reply& reply) {
  if (!reply.ok()) {
    toast_error(game, "connect");
    // A won game can neither go on nor be left, so it closes; a lost one closes on its own timer.
    if (result) close();
    return;
  }
  if (!reply.succeeded()) {
    toast_error(game, "error_chest_break");
    return close();
  }
  Config& config = game.CONFIG;
  if (!result) {
    // The items in this reply are taken from the player; after a win the same field holds the
    // loot. The screen isn't closed here, as the timer in work_gear does that.
    take_items(config.items, reply.json["items"]);
    return;
  }
  game.LOG.dispatch({.action = "chests", .result = "open_chest", .target = chest_id});
  take_one(config.items, chest_id);
  loot_items_ = listed_items(reply.json["items"]);
  Resources res;
  const bool has_resources = reply.read("resources", res);
  // The gain is the difference between the config's resources and the reply's, so it is worked out
  // before the new ones go to svcRes. A reply without resources shows none.
  loot_res_ = has_resources ? risen(config.res, res) : Resources{};
  add_items(config.items, loot_items_);
  if (has_resources) game.SCENES.get<svcRes>().update(res);
  show_loot();
}

void svcChestBreak::show_loot() {
  // The group from create is replaced by one above the screen, and the inventory is built inside
  // it, so both slide in together.
  GUI.loot->remove();
  GUI.loot = GR->add_group({.x = centerX, .y = -_H * 0.2});
  scope.tween(GUI.loot, {.time = 500, .y = centerY, .tag = "tr_chest_break"});
  game.SCENES.show(
      &svcInventory::create,
      svcInventory::Params{.gr = GUI.loot, .width = 3, .height = 3, .item = loot_items_, .res = loot_res_});
}

void svcChestBreak::get_msg(const std::string& text, std::optional<Color> color) {
  // One message at a time: a text that comes while another is on show is dropped, not queued. That
  // is why the handle is emptied when the fade ends.
  if (GUI.message) return;
  // A colour also selects the large form: in the middle of the screen, shown longer, and flashing
  // to a second colour between 600 and 1200 ms.
  const bool large = color.has_value();
  GUI.message = GR->add_group({.x = centerX, .y = large ? centerY : SAFE_Y + _H * 0.93, .alpha = 0});
  GUI.message->add_rect({_W, _H * (large ? 0.12 : 0.06)}, {.fill = black.with_alpha(0.75)});
  const auto words = GUI.message->add<ShadowedText>(
      {.text = text,
       .style = {.font = font_title, .size = _H * (large ? 0.04 : 0.024), .color = color.value_or(white)}});
  words->shrink_to_fit({.width = _W * 0.9});
  const Millis stay = large ? 2000 : 1500;
  scope.tween(GUI.message, {.time = 500, .alpha = 1, .tag = "tr_chest_break"});
  scope.tween(GUI.message, {.time = 1000, .delay = stay, .alpha = 0, .tag = "tr_chest_break", .on_complete = [this] {
                              GUI.message->remove();
                              GUI.message = {};
                            }});
  if (large) {
    scope.after(600, [words] { words->set_text_color(rgb(0xbfb45e)); });
    scope.after(1200, [words, color] { words->set_text_color(*color); });
  }
}

void svcChestBreak::func_back() {
  // Before the first move nothing has been risked, so the screen closes without a question or a
  // request.
  if (!is_exit) return close();
  const auto texts = game.TEXTS.list("gui.chest_break_exit");
  const auto give_up = [this] {
    auto request = game.cgi.users.open_chest;
    request.body["typeChest"] = chest_id;
    request.body["result"] = false;
    // The items are taken even if the screen has gone by the time the reply comes; only close
    // depends on the opening. Without a connection the game stays open and can go on.
    game.api.cgi_perform(request, [this, opening = opening()](const Reply& reply) {
      if (!reply.ok()) return toast_error(game, "connect");
      if (reply.succeeded()) {
        take_items(game.CONFIG.items, reply.json["items"]);
      } else {
        toast_error(game, "error_chest_break");
      }
      if (opening.alive()) close();
    });
  };
  // A box left open under the chest would take the question under the chest with it: it goes now, as it would when the
  // chest closes.
  if (game.SCENES.is_showed(Scene::MSG)) game.SCENES.hide(Scene::MSG);
  game.SCENES.show(&svcMessage::img, {.title = texts.at(0),
                                      .text = texts.at(1),
                                      .img = {{.file = item_picture(chest_id)}},
                                      .btn = {{"yes", texts.at(2), give_up}, {"no", texts.at(3)}}});
}

void svcChestBreak::anm_blink() {
  if (!GUI.pick->visible()) return;
  GUI.star->remove();
  // The one offset is used for x and y alike, so the star shifts along a diagonal: at a height of
  // 1280, 0.005 moves it 6.4 both ways.
  const double offset = game.engine.random.pick(star_offsets) * _H;
  GUI.star =
      game.libANIMATION.play(GUI.pick_group, "star", {.x = GUI.pick->x() + offset, .y = GUI.pick->y() + offset}, 1);
}

void svcChestBreak::hide() {
  is_exit = false;
  integrity = 0;
  cash_.reset();
  log.clear();
  board_ = {};
  // When all scenes are closing, the tutorial must not move on and the item list must not open
  // again.
  if (game.SCENES.closing_all()) return;
  // Leaving the screen completes the chapter however the round went, and a chapter already at that
  // step is left alone.
  if (game.coreTUTORIAL.get_bit(chest_chapter) < chapter_done) {
    game.coreTUTORIAL.set_bit(chest_chapter, chapter_done, true);
    game.chestTUTORIAL.check_events();
  }
  if (game.SCENES.is_showed(Scene::MSG)) game.SCENES.hide(Scene::MSG);
  game.SCENES.show<svcItems>();
}

}  // namespace brisolt
