/*
 * Moves a content group inside a clipped window by finger, momentum, glide and wheel. Two
 * ScrollAxis objects hold the true position; the content group and the bars are brought into line
 * with it afterwards. A touch goes from grip to drag to release, after which a timer for each
 * frame coasts until both axes rest. Gripping, gliding and jumping first halt whatever else moves
 * the content, and the ranges are measured anew before they are relied on, because the content may
 * change size at any time.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace brisolt {
namespace {

using Phase = ScrollView::Event::Phase;
using Direction = ScrollView::Direction;

constexpr double wheel_step = 180;
constexpr Millis wheel_time = 160;
/// Above this speed, in units per millisecond, a finger that comes down means to stop the list, not to press a row.
constexpr double flying_speed = 0.25;
/// How often a view at rest looks whether its content has shrunk away from under it.
constexpr Millis settle_period = 250;

Direction direction_of(Point move) {
  if (std::abs(move.x) > std::abs(move.y)) return move.x > 0 ? Direction::right : Direction::left;
  return move.y > 0 ? Direction::down : Direction::up;
}

}  // namespace

ScrollView::ScrollView() = default;

ScrollView::ScrollView(Stage& stage, Options options)
    : Control(stage),
      options_(std::move(options)),
      across_({options_.horizontal, options_.friction, options_.bounce}),
      down_({options_.vertical, options_.friction, options_.bounce}) {
  background_ = add_rect(options_.size, {.fill = options_.background}, {.visible = options_.background.a > 0});
  // The outer group sits at the view's top left corner, so the inner one's position can equal
  // content_position() whatever the view's size.
  content_ = add_group()->add_group();
  if (options_.scroll_bars && options_.horizontal) bottom_bar_ = ScrollBar(*this, ScrollBar::Edge::bottom);
  if (options_.scroll_bars && options_.vertical) side_bar_ = ScrollBar(*this, ScrollBar::Edge::right);
  set_fixed_size(options_.size);
  on_resized();
  scope().every(settle_period, [this] { settle(); });
}

void ScrollView::on_resized() {
  const Bounds box = local_bounds();
  background_->set_size(box.size());
  content_->parent()->set_position(box.left, box.top);
  set_clip(box);
}

Handle<Group> ScrollView::content() const { return content_; }

Size ScrollView::scroll_size() const {
  const Bounds reach = content_->bounds();
  // Taking off the content's own position keeps the extent steady while it scrolls: a bottom edge
  // at 900 with the content at -300 gives 1200.
  return {std::max(options_.scroll_size.width, reach.right - content_->x()),
          std::max(options_.scroll_size.height, reach.bottom - content_->y())};
}

void ScrollView::set_scroll_size(Size size) { options_.scroll_size = size; }

void ScrollView::set_locked(bool locked) { locked_ = locked; }

Point ScrollView::content_position() const { return {across_.position(), down_.position()}; }

void ScrollView::scroll_to(Point position, Millis time, Action on_complete) {
  // Off the stage the whole request is dropped, on_complete included.
  if (!stage()) return;
  update_ranges();
  if (time > 0) return glide(limited(position), time, Easing::in_out_quad, std::move(on_complete));
  halt();
  jump(position);
  // Bypasses show_position(), so that a jump from code does not light the scroll bars.
  content_->set_position(content_position());
  call(std::move(on_complete));
}

void ScrollView::scroll_to_end(Millis time, Action on_complete) {
  const Size extent = scroll_size();
  // Aims past the end on purpose and relies on scroll_to() to hold it: an extent of 1600 in a view
  // of 400 asks for -1600 and stops at -1200.
  scroll_to({-extent.width, -extent.height}, time, std::move(on_complete));
}

void ScrollView::take_over(const Touch& touch) {
  if (!stage() || locked_ || grip_ || touch.is_over()) return;
  grip(touch);
  start_drag(touch);
}

bool ScrollView::intercepts(const Touch& touch) const {
  if (locked_ || grip_) return false;
  return touch.phase == TouchPhase::began ? flies() : pulls(touch);
}

void ScrollView::handle_touch(const Touch& touch) {
  if (touch.phase == TouchPhase::began && !grip_ && !locked_) return grip(touch);
  // The finger has come to the view after its touch began, so there is no grip yet. The drag
  // starts from where the finger is now.
  if (!grip_ && has_focus(touch.finger)) return take_over(touch);
  if (!grip_ || grip_->finger != touch.finger) return;

  if (touch.is_over()) {
    let_go(touch);
  } else if (grip_->dragging) {
    drag(touch);
  } else if (pulls(touch)) {
    start_drag(touch);
  }
}

bool ScrollView::handle_wheel(double notches) {
  update_ranges();
  if (locked_ || grip_ || (across_.end() == 0 && down_.end() == 0)) return false;
  const double move = notches * wheel_step;
  // Vertical scrolling goes first; the wheel moves the content sideways only when there is no way
  // to go down.
  const Point way = down_.end() < 0 ? Point{0, move} : Point{move, 0};
  // Quick notches add up from the goal, not from the place reached so far: two of -1 from the
  // start aim at -360.
  const Point from = gliding_.running() ? glide_goal_ : content_position();
  glide(limited(from + way), wheel_time, Easing::out_quad, [this, way] {
    direction_ = direction_of(way);
    if (across_.presses_limit(way.x) || down_.presses_limit(way.y)) report(Phase::limit);
    report(Phase::stopped);
  });
  return true;
}

bool ScrollView::pulls(const Touch& touch) const {
  const double sideways = std::abs(touch.travel().x);
  const double upright = std::abs(touch.travel().y);
  // The larger part of the travel decides the axis. A finger 30 across and 20 down counts as
  // sideways, which a vertical list does not take.
  return std::max(sideways, upright) > touch_slop && (sideways > upright ? options_.horizontal : options_.vertical);
}

bool ScrollView::flies() const { return std::hypot(across_.speed(), down_.speed()) > flying_speed; }

void ScrollView::grip(const Touch& touch) {
  halt();
  update_ranges();
  grip_ = Grip{.finger = touch.finger};
  take_focus(touch.finger);
}

void ScrollView::start_drag(const Touch& touch) {
  if (!stage() || !grip_) return;  // The child that lost the finger has had its say.
  grip_->dragging = true;
  grip_->last = to_local(touch.position);
  grip_->speedometer.add(engine().clock.steady(), grip_->last);
  direction_.reset();
  at_limit_ = false;
  set_keeps_drag(true);
  report(Phase::began);
}

void ScrollView::drag(const Touch& touch) {
  const Point here = to_local(touch.position);
  const Point move = here - std::exchange(grip_->last, here);
  grip_->speedometer.add(engine().clock.steady(), here);
  // The last point and the speedometer are already up to date, so unlocking in mid-drag causes no
  // jump.
  if (locked_) return;
  // A scroll_to() during the drag may have started a glide, which would overwrite the finger's
  // moves.
  gliding_.cancel();
  across_.drag(move.x);
  down_.drag(move.y);
  follow_motion(move);
  report(Phase::moved);
}

void ScrollView::let_go(const Touch& touch) {
  Grip grip = *std::exchange(grip_, std::nullopt);
  set_keeps_drag(false);
  update_ranges();
  // A cancelled touch throws nothing: the speeds stay at the 0 that grip() set.
  if (grip.dragging && touch.phase == TouchPhase::ended && !locked_) {
    grip.speedometer.add(engine().clock.steady(), to_local(touch.position));
    across_.set_speed(grip.speedometer.velocity().x);
    down_.set_speed(grip.speedometer.velocity().y);
  }
  // A mere tap may have caught the content beyond its end, and then the band must still bring it
  // back. After a drag even resting content coasts for one frame, so that `stopped` follows
  // `ended`.
  if (grip.dragging || !at_rest()) coast();
  // Comes after coast(), so that a listener which answers with scroll_to() halts the coasting
  // instead of being overrun by it.
  if (grip.dragging) report(Phase::ended);
}

void ScrollView::coast() {
  coasting_ = scope().each_frame([this, last = engine().clock.steady()]() mutable {
    const Millis now = engine().clock.steady();
    const Millis time = now - std::exchange(last, now);
    // Read before the axes advance, because reaching an end can bring the speed to 0 and the
    // direction of arrival would be lost.
    const Point thrust{across_.speed(), down_.speed()};
    update_ranges();
    across_.advance(time);
    down_.advance(time);
    const bool stops = at_rest();
    if (stops) coasting_.cancel();
    follow_motion(thrust);
    if (stops) report(Phase::stopped);
  });
}

void ScrollView::settle() {
  if (content_position() == Point{} || grip_ || coasting_.running() || gliding_.running()) return;
  update_ranges();
  // If rows vanish while the content is at -600 and the end is now -200, this puts it at -200.
  if (!at_rest()) scroll_to(content_position());
}

bool ScrollView::at_rest() const { return across_.at_rest() && down_.at_rest(); }

void ScrollView::halt() {
  coasting_.cancel();
  gliding_.cancel();
  across_.set_speed(0);
  down_.set_speed(0);
}

void ScrollView::update_ranges() {
  const Size extent = scroll_size();
  across_.set_range(width(), extent.width);
  down_.set_range(height(), extent.height);
}

void ScrollView::glide(Point goal, Millis time, Easing easing, Action on_complete) {
  // Halting comes first, since it also cancels an earlier glide that would compete for the
  // position.
  halt();
  glide_goal_ = goal;
  const auto step = [this, from = content_position(), goal](double share) {
    jump({std::lerp(from.x, goal.x, share), std::lerp(from.y, goal.y, share)});
    show_position();
  };
  gliding_ = scope().animate({.time = time, .easing = easing, .on_step = step, .on_complete = std::move(on_complete)});
}

Point ScrollView::limited(Point position) const { return {across_.limited(position.x), down_.limited(position.y)}; }

void ScrollView::jump(Point position) {
  across_.jump(position.x);
  down_.jump(position.y);
}

void ScrollView::show_position() {
  // Without this return the bars would light up again although nothing moved.
  if (content_->position() == content_position()) return;
  content_->set_position(content_position());
  bottom_bar_.show(across_);
  side_bar_.show(down_);
}

// A limit is reported once on arrival, however long the finger or the band keeps the content there.
void ScrollView::follow_motion(Point thrust) {
  show_position();
  // Drift along an axis that does not scroll must not decide the direction: 5 across and 2 down in
  // a vertical list is `down`, not `right`.
  if (!options_.horizontal) thrust.x = 0;
  if (!options_.vertical) thrust.y = 0;
  if (thrust == Point{}) return;

  const bool presses = across_.presses_limit(thrust.x) || down_.presses_limit(thrust.y);
  // Returning here also keeps direction_ pointing at the limit while the band pulls the content
  // the other way.
  if (at_limit_ && (presses || across_.overshoot() != 0 || down_.overshoot() != 0)) return;
  direction_ = direction_of(thrust);
  at_limit_ = presses;
  if (presses) report(Phase::limit);
}

void ScrollView::report(Phase phase) const {
  if (stage()) call(options_.on_scroll, Event{phase, direction_});
}

}  // namespace brisolt
