/*
 * Carries a node's properties, or only a callback's value, along an eased curve. Each step works
 * out the position afresh from the time since `begin_`, so uneven turns add up no error, and a
 * pause only has to shift `begin_`.
 */
#include "engine/time/tween_state.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace brisolt {

TweenState::TweenState(const Clock& clock, std::optional<Lifetime> owner, std::optional<Handle<>> node, Motion motion)
    : clock_(clock),
      owner_(std::move(owner)),
      node_(std::move(node)),
      motion_(std::move(motion)),
      begin_(clock.steady() + std::max<Millis>(motion_.delay, 0)) {
  if (motion_.passes != endless) motion_.passes = std::max(motion_.passes, 1);
  if (motion_.scale) {
    // `scale` fills in only the axes without a goal of their own: a `scale` of 2 by 2 with
    // `scale_x` 3 gives 3 by 2.
    motion_.scale_x = motion_.scale_x.value_or(motion_.scale->x);
    motion_.scale_y = motion_.scale_y.value_or(motion_.scale->y);
  }
}

bool TweenState::alive() const { return !over_ && (!owner_ || owner_->alive()) && (!node_ || node_->get()); }

// Every callback may end the tween or remove its node, hence the repeated checks.
void TweenState::step(Millis now) {
  if (!alive() || paused_at_ || now < begin_) return;
  if (!std::exchange(begun_, true)) {
    // Runs before the tracks are laid, so what it changes on the node counts as the start value.
    if (motion_.on_start) motion_.on_start();
    if (!alive()) return;
    if (node_) lay_tracks(*node_->get());
  }

  const Millis elapsed = now - begin_;
  // Steps fall on the same beats of the clock for every tween of a rate, so that together they draw as seldom.
  const Millis step = motion_.steps_per_second > 0 ? std::max<Millis>(1000 / motion_.steps_per_second, 1) : 1;
  // Shows the latest beat, but the exact time at the end. At 30 steps a second a beat is 33 ms:
  // with `begin_` 1000 and `now` 1050 the last beat fell at 1023, so 23 is shown. A beat before
  // `begin_` counts as 0.
  const Millis shown = ends_by(elapsed) ? elapsed : std::max<Millis>(now - now % step - begin_, 0);
  const double share = ease(motion_.easing, progress_at(shown));
  for (const Track& track : tracks_) (node_->get()->*track.set)(std::lerp(track.from, track.to, share));
  if (motion_.on_step) motion_.on_step(share);

  if (!alive() || !ends_by(elapsed)) return;
  // Marked first, so that a `cancel` from within `on_complete` finds the tween ended and does not
  // run `on_cancel` too.
  over_ = true;
  if (motion_.on_complete) motion_.on_complete();
}

void TweenState::cancel() {
  if (!alive()) return;
  over_ = true;
  if (motion_.on_cancel) motion_.on_cancel();
}

void TweenState::pause() {
  // A second pause keeps the first moment, so the whole interval is made up for on resuming.
  if (!paused_at_) paused_at_ = clock_.steady();
}

void TweenState::resume() {
  // Begun at 1000, paused at 1200 and resumed at 1500, it gets a `begin_` of 1300 and goes on from
  // 200 ms.
  if (paused_at_) begin_ += clock_.steady() - *paused_at_;
  paused_at_.reset();
}

void TweenState::lay_tracks(const Node& node) {
  const auto lay = [this](std::optional<double> goal, double from, void (Node::*set)(double)) {
    if (goal) tracks_.push_back({set, from, motion_.relative ? from + *goal : *goal});
  };
  lay(motion_.x, node.x(), &Node::set_x);
  lay(motion_.y, node.y(), &Node::set_y);
  lay(motion_.scale_x, node.scale().x, &Node::set_scale_x);
  lay(motion_.scale_y, node.scale().y, &Node::set_scale_y);
  lay(motion_.rotation, node.rotation(), &Node::set_rotation);
  lay(motion_.alpha, node.alpha(), &Node::set_alpha);
  // Measuring a group walks all that is in it, so only on demand.
  if (motion_.width) lay(motion_.width, node.width(), &Node::set_width);
  if (motion_.height) lay(motion_.height, node.height(), &Node::set_height);
}

bool TweenState::ends_by(Millis elapsed) const {
  return motion_.passes != endless && (motion_.time <= 0 || elapsed / motion_.time >= motion_.passes);
}

double TweenState::progress_at(Millis elapsed) const {
  // Once ended, the last pass counts as complete: two reflected passes finish at 1 - 1 = 0, back
  // at the start. Before that, 750 ms into passes of 500 is pass 1 at 0.5. Endless passes with no
  // time stay at the goal.
  Millis pass = std::max(motion_.passes - 1, 0);
  double progress = 1;
  if (motion_.time > 0 && !ends_by(elapsed)) {
    pass = elapsed / motion_.time;
    progress = static_cast<double>(elapsed % motion_.time) / static_cast<double>(motion_.time);
  }
  return motion_.reflect && pass % 2 == 1 ? 1 - progress : progress;
}

}  // namespace brisolt
