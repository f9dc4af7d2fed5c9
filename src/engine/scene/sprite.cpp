/*
 * Plays a sheet's frames by the clock instead of counting ticks. While playing, `frame` is
 * computed from the time since `pass_start_`; while stopped, it is the stored `frame_`. One timer
 * waits for the end of each pass, where `end_pass` either begins another or stops on the last
 * frame. `drawing` cuts the current frame out of the picture and tells when it will next change.
 */
#include "engine/scene/sprite.h"

#include "engine/engine.h"
#include "engine/pictures/picture_library.h"
#include "engine/scene/drawing.h"
#include "engine/scene/stage.h"
#include "engine/time/tween.h"

namespace brisolt {

namespace {

/// Keeps the product of a time and a frame count within 64 bits.
constexpr Millis longest_pass = 1'000'000'000;
/// A sheet no quicker than the beats of a scene's life turns its frames on them.
constexpr Millis life_beat = 1000 / life_steps_per_second;

}  // namespace

Sprite::Sprite() = default;

Sprite::Sprite(Stage& stage, Sheet sheet) : Node(stage) { set_sheet(std::move(sheet)); }

std::string Sprite::picture() const { return sheet_.picture; }

void Sprite::set_sheet(Sheet sheet) {
  if (!stage()) return;
  // Must come before the sheet is replaced, since it reads the present frame from the old one's
  // timing.
  stop();
  picture_ = stage()->pictures().demand(sheet.picture);
  sheet_ = std::move(sheet);
  if (picture_ && sheet_.frame_width <= 0) sheet_.frame_width = picture_->width;
  if (picture_ && sheet_.frame_height <= 0) sheet_.frame_height = picture_->height;
  sheet_.frames = std::max(sheet_.frames, 1);
  // At least 1, because the time is a divisor in `frame` and `end_pass`.
  sheet_.time = std::clamp<Millis>(sheet_.time, 1, longest_pass);
  passes_done_ = 0;
  set_frame(0);
  set_natural_size({static_cast<double>(sheet_.frame_width), static_cast<double>(sheet_.frame_height)});
}

// Read only when a pass ends, so a change during play takes effect then.
void Sprite::set_passes(int passes) { passes_ = passes; }

void Sprite::play() {
  if (!stage() || playing_) return;
  if (ended_) set_frame(0);
  playing_ = true;
  start_at_frame();
  look_changed();
}

void Sprite::stop() {
  // Stores the frame while `playing_` is still true; after that, `frame` would return the old
  // stored value. The passes already done are kept, so `play` goes on counting from them.
  frame_ = frame();
  playing_ = false;
  pass_timer_.cancel();
  look_changed();
}

bool Sprite::playing() const { return playing_ && stage(); }

int Sprite::frame() const {
  if (!playing()) return frame_;
  Millis shown = now();
  if (on_beats()) shown -= shown % life_beat;
  // Rounding down to a beat can land before the start of the pass, and a late timer can leave the
  // clock past its end. The clamp holds the first or last frame in those cases. With 4 frames in
  // 1000 ms, 600 ms played gives 600 * 4 / 1000 = 2.
  const Millis played = std::clamp<Millis>(shown - pass_start_, 0, sheet_.time - 1);
  return static_cast<int>(played * sheet_.frames / sheet_.time);
}

// True when each frame lasts a beat or longer on average.
bool Sprite::on_beats() const { return sheet_.time >= life_beat * sheet_.frames; }

Millis Sprite::next_turn() const {
  // The first moment at which the frame number below gives the next frame: the end of the pass, for the last one.
  const Millis frame_end = pass_start_ + ((frame() + 1) * sheet_.time + sheet_.frames - 1) / sheet_.frames;
  // With 3 frames in 1000 ms, the first ends at 1002 / 3 = 334, as 333 * 3 / 1000 is still 0. The
  // moment given is always later than now, even when the end of the pass is overdue.
  const Millis turn = std::max(frame_end, now() + 1);
  // `frame` rounds the clock down to a beat, so the new frame appears only on the first beat at or
  // after the turn.
  return on_beats() ? (turn + life_beat - 1) / life_beat * life_beat : turn;
}

void Sprite::set_frame(int frame) {
  frame_ = std::clamp(frame, 0, sheet_.frames - 1);
  ended_ = false;
  if (playing()) start_at_frame();
  look_changed();
}

void Sprite::on_loop(Action action) { on_loop_ = std::move(action); }

void Sprite::on_end(Action action) { on_end_ = std::move(action); }

Drawing Sprite::drawing() const {
  if (!picture_) return {};
  const int columns = std::max(picture_->width / sheet_.frame_width, 1);
  const int rows = std::max(picture_->height / sheet_.frame_height, 1);
  // Frames beyond the picture's last cell show that cell. With 4 columns, frame 6 lies in column 6
  // % 4 = 2, row 6 / 4 = 1.
  const int shown = std::min(frame(), columns * rows - 1);
  const PixelBox part{shown % columns * sheet_.frame_width, shown / columns * sheet_.frame_height,
                      std::min(sheet_.frame_width, picture_->width), std::min(sheet_.frame_height, picture_->height)};
  return {PictureDrawing{
      .picture = picture_, .part = part, .changes_at = playing() ? std::optional(next_turn()) : std::nullopt}};
}

Millis Sprite::now() const { return stage()->engine().clock.steady(); }

void Sprite::start_at_frame() {
  // Rounded up, so that `frame` gives this very frame at once: for frame 1 of 3 in 1000 ms, 334
  // rather than 333, which would still show frame 0.
  const Millis start_of_frame = (frame_ * sheet_.time + sheet_.frames - 1) / sheet_.frames;
  pass_start_ = now() - start_of_frame;
  await_end_of_pass();
}

void Sprite::await_end_of_pass() {
  pass_timer_.cancel();
  // The timer belongs to the node's scope and ends with it, which is what allows capturing `this`.
  pass_timer_ = scope().after(pass_start_ + sheet_.time - now(), [this] { end_pass(); });
}

void Sprite::end_pass() {
  // A late timer may cover several passes: 2500 ms into passes of 1000 ms, 2 are counted and the
  // start moves on by 2000, keeping the rhythm. `on_loop_` still runs once.
  const Millis passed = (now() - pass_start_) / sheet_.time;
  passes_done_ += passed;
  pass_start_ += passed * sheet_.time;
  if (passes_ == endless || passes_done_ < passes_) {
    await_end_of_pass();
    // Called last, when the next timer is set, so the listener may stop the sprite or change its
    // sheet.
    if (passed > 0) call(on_loop_);
    return;
  }
  playing_ = false;
  passes_done_ = 0;
  // `playing_` is already false, so this sets no new timer. It clears `ended_`, which is why that
  // is set only afterwards.
  set_frame(sheet_.frames - 1);
  ended_ = true;
  call(on_end_);
}

}  // namespace brisolt
