/*
 * Shows a row of portraits that fly off when tapped, counts the taps and, after enough of them,
 * lets words rain over the whole window. The constructor draws everything; `fling` counts and sets
 * a timer for `show_matrix`, which starts the timers for the words and for the end. These timers
 * and the flights share the component's `scope`, so `hide_matrix` can stop them together, whether
 * the end timer or the owner calls it.
 */
#include "account/settings/team_section.h"

#include <algorithm>

#include "core/game.h"
#include "core/lib_navigation.h"
#include "core/lib_scenes.h"
#include "data/texts.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/press.h"
#include "ui/kit/veil.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

constexpr const char* members[] = {"steward", "smith", "painter", "bard", "scout"};

constexpr Millis flight_times[] = {400, 500, 600, 700};
constexpr Millis fall_times[] = {3000, 4000, 5000};
// The numbers depend on each other: 56 words at 120 ms take 6720 ms, and the slowest fall lasts
// 5000, so the last word lands after about 11.7 s, just before `show_time` ends the show.
constexpr Millis word_period = 120;
constexpr int word_count = 56;
constexpr Millis show_time = 12'000;

constexpr const char* falling_words[] = {"if",    "else", "for",  "while", "return", "void", "auto",   "const", "true",
                                         "false", "int",  "bool", "case",  "break",  "new",  "castle", "gold",  "ruby",
                                         "wood",  "food", "army", "quest", "tea",    "bug",  "fix"};
constexpr Color word_colors[] = {rgb(0x5cf078), rgb(0xffd860), rgb(0x6cc8ff), rgb(0xff7868), rgb(0xe0a0ff)};

}  // namespace

TeamSection::TeamSection(Game& owner, Handle<Group> section, Handle<Group> window)
    : Component(owner), section_(std::move(section)), window_(std::move(window)) {
  // On a narrow screen the width decides: with `_H` at 1000 and `_W` at 500 the spacing is 90, not
  // 100, and the five portraits stand from -180 to 180.
  const double spacing = std::min(_H * 0.1, _W * 0.18);
  double x = spacing * -2;
  for (const char* member : members) {
    draw_member(member, x, spacing * 0.94);
    x += spacing;
  }
  draw_stamp();
}

void TeamSection::draw_member(const char* member, double x, double room) {
  const Point home{x, _H * 0.09};
  const auto photo =
      section_->add_image(fmt::format("about/{}.jpg", member), {.x = home.x, .y = home.y, .fit_width = room * 0.9});
  on_touch_down(photo, [this, photo] { fling(photo); });
  // The starting point is remembered because the flight changes the photo's own position. The
  // frame added next is a separate node and stays where it is.
  portraits_.push_back({photo, home});
  section_->add_image("interface/fr_avatar.png", {.x = home.x, .y = home.y, .fit_width = room});

  section_->add_text(game.TEXTS("settings", member), {.size = _H * 0.018, .color = colors::gold}, {x, _H * 0.155})
      ->shrink_to_fit({.width = room});
  section_->add_text(game.TEXTS(fmt::format("settings.{}_des", member)), {.size = _H * 0.015}, {x, _H * 0.178})
      ->shrink_to_fit({.width = room});
}

void TeamSection::draw_stamp() {
  const Mirror mirror(game);
  const double y = _H * 0.28;
  section_->add_text(game.TEXTS("settings.copy"), {.size = _H * 0.018, .width = _H * 0.26, .align = Align::center},
                     {.x = mirror.offset(_H * -0.055), .y = y});
  section_->add_image("about/all_right.png",
                      {.x = mirror.offset(_H * 0.135), .y = y, .fit_width = _H * 0.095, .rotation = 30});
}

void TeamSection::fling(const Handle<Image>& photo) {
  game.sound.click();
  // One time serves both the flight and the delay of the show, so the photo that sets off the show
  // has left first. The goal is made relative to the section: with the section at 1.03 `_H`, y
  // becomes -1.53 `_H`, which is -0.5 in the list.
  const Millis time = game.engine.random.pick(flight_times);
  // The goal lies above the top of the list.
  scope.tween(photo, {.time = time, .x = random_x() - section_->x(), .y = _H * -0.5 - section_->y()});
  // The fifth tap sets off the show. A sixth tap before it begins sets another timer, whose call
  // finds `matrix_` already there and returns.
  if (++eggs >= std::size(members)) scope.after(time, [this] { show_matrix(); });
}

void TeamSection::show_matrix() {
  if (matrix_) return;
  game.sound.play({.file = "eggs/settings.mp3", .channel = Channel::effect});
  matrix_ = window_->add_group({.name = "matrix"});
  // Bound to the scope of the group rather than of the component, so the hold goes when the group
  // is removed.
  game.navigation.order_back.hold(matrix_->scope());
  add_veil(game, matrix_, 0.8);
  scope.repeat(word_period, word_count, [this](int) { matrix_add(); });
  scope.after(show_time, [this] { hide_matrix(); });
}

void TeamSection::matrix_add() {
  Random& random = game.engine.random;
  const TextStyle style{.font = font_dig, .size = _H * 0.03, .color = random.pick(word_colors)};
  const std::string text = random.pick(falling_words);
  const auto word = matrix_->add_text(text, style, {.x = random_x()});
  // The fall belongs to the word, not to `scope`; words still in the air at the end go with their
  // group.
  word->tween(
      {.time = random.pick(fall_times), .x = random_x(), .y = FULL_H, .on_complete = [word] { word->remove(); }});
}

void TeamSection::hide_matrix() {
  // Must come first: a word timer left running would add to a removed group, and a flight still
  // under way would carry a photo off again after it was put back.
  scope.restart();
  matrix_->remove();
  eggs = 0;
  for (const auto& [photo, home] : portraits_) photo->set_position(home);
}

double TeamSection::random_x() const { return game.engine.random.real(1, _W); }

}  // namespace brisolt
