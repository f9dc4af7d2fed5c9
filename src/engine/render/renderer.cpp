/*
 * Turns the stage's nodes into frames and repaints as little of the surface as it can. prepare()
 * builds a draw list when something may have changed and adds the difference to pending_; draw()
 * paints that, along with what the surface's buffer has missed; show() swaps and files the changes
 * in history_. They have to run in that order, as the damage moves from pending_ through unshown_
 * to history_. Bitmaps are built with the same builder, textures and draft_, so making one forces
 * the next prepare() to build again.
 */
#include "engine/render/renderer.h"

#include "engine/engine.h"
#include "engine/pictures/picture_library.h"
#include "engine/scene/group.h"
#include "engine/scene/numbers.h"
#include "engine/scene/stage.h"

namespace brisolt {

// Fits the content inside the surface and centres it. For 800 by 600 on 1920 by 1080 the scale is
// 1.8, the picture 1440 wide, and the box runs from 240 to 1680. Neither side of the content may
// be zero.
Bounds letterbox(Size content, Size surface) {
  const double scale = std::min(surface.width / content.width, surface.height / content.height);
  const Point margin{std::floor(std::max(surface.width - content.width * scale, 0.0) / 2),
                     std::floor(std::max(surface.height - content.height * scale, 0.0) / 2)};
  return {margin.x, margin.y, surface.width - margin.x, surface.height - margin.y};
}

Renderer::Renderer(std::unique_ptr<GlContext> context, Stage& stage, std::size_t texture_budget)
    : context_(std::move(context)), stage_(stage), textures_(stage.pictures(), texture_budget), builder_(textures_) {}

// The members free their OpenGL objects after this body has run, and need the context current for
// that.
Renderer::~Renderer() { context_->make_current(); }

// Returns whether there is anything new to draw. A new size always counts, since footprints from
// two sizes can't be compared.
bool Renderer::prepare(Size surface) {
  const bool resized = std::exchange(surface_, surface) != surface;
  const Millis now = stage_.engine().clock.steady();
  // Between the moments at which a flipbook turns, the nodes alone say whether anything changed.
  if (!resized && settled_revision_ == stage_.revision() && !(rebuild_at_ && now >= *rebuild_at_)) return false;
  build(layers(), screen(), letterbox(screen().size(), surface));
  ++frames_built_;
  settled_revision_ = stage_.revision();
  if (!first_prepared_at_) first_prepared_at_ = now;
  lacks_pictures_ = textures_.waited();
  if (const auto since = stage_.pictures_awaited_since();
      since && (!lacks_pictures_ || now >= *since + first_frame_patience)) {
    stage_.stop_awaiting_pictures();
  }
  // A picture that is being decoded comes in on a later frame.
  rebuild_at_ = lacks_pictures_ ? std::optional(now) : builder_.changes_at();
  // The new frame moves to frame_, and the previous one lands in draft_, where the comparisons
  // below find it.
  std::swap(frame_, draft_);
  const std::size_t unchanged = resized ? 0 : common_batches(draft_, frame_);
  // The fewest leading batches left unchanged by any frame of the span: after 12, 9 and 11 it is
  // 9.
  steady_batches_ = steady_frames_ == 0 ? unchanged : std::min(steady_batches_, unchanged);
  ++steady_frames_;
  if (resized) {
    pending_.add_whole();
    return true;
  }
  const Damage change =
      Damage::between(draft_.footprints, frame_.footprints, most_partial_share * surface.width * surface.height);
  // Added and not assigned, as several frames may be prepared before one is drawn.
  pending_.add(change);
  return !change.empty();
}

// Holds a frame back while pictures are lacking, but no longer than first_frame_patience. Before
// the first show the wait counts from the first prepare(), later from when the stage began to
// await pictures.
bool Renderer::ready_to_show() const {
  if (!lacks_pictures_) return true;
  const std::optional<Millis> since = shown_ ? stage_.pictures_awaited_since() : first_prepared_at_;
  if (shown_ && !since) return true;
  return since && stage_.engine().clock.steady() >= *since + first_frame_patience;
}

void Renderer::draw(bool whole) {
  context_->make_current();
  // Without an age nothing is known of the buffer's contents, so the frame is drawn onto the kept
  // copy instead.
  const std::optional<int> age = context_->buffer_age();
  const bool kept = !age;
  Damage area = pending_;
  // Kept until show(), even across several draws, because later buffers will lack these changes
  // too.
  unshown_.add(std::exchange(pending_, {}));
  if (kept && !rasteriser_.keeps(surface_)) area.add_whole();
  if (age) {
    // The surface holds the frame that was shown `age` frames ago, and has had none of the changes since.
    if (*age < 1 || static_cast<std::size_t>(*age - 1) > history_.size()) area.add_whole();
    // The newest entry is at the front. Age 1 adds nothing, and age 3 adds entries 0 and 1.
    for (int back = 0; back < *age - 1 && back < std::ssize(history_); ++back) area.add(history_[back]);
  }
  if (whole || area.area() > most_partial_share * surface_.width * surface_.height) area.add_whole();

  // A texture's name may have passed to another picture since the underlay was drawn.
  if (std::exchange(texture_drops_, textures_.drops()) != textures_.drops()) rasteriser_.drop_underlay();
  const std::size_t held = rasteriser_.underlay_batches();
  // Each span of frames is judged apart from the last.
  const bool judged = steady_frames_ >= (held ? frames_to_grow : frames_to_settle);
  // An underlay is asked for only if it would hold more batches than the present one.
  const bool settled = judged && steady_batches_ > held;
  const bool drew_whole = rasteriser_.draw(frame_, surface_, black, area, kept, settled ? steady_batches_ : 0);
  // A new span starts after each judgement, and also when the underlay was lost in drawing.
  if (judged || (held && !rasteriser_.underlay_batches())) steady_frames_ = 0;
  ++frames_drawn_;
  drawn_share_ = drew_whole ? 1 : area.area() / (surface_.width * surface_.height);
}

void Renderer::flush() {
  context_->make_current();
  context_->flush();
}

void Renderer::show() {
  // As many frames back as a surface of three buffers goes.
  constexpr std::size_t frames_remembered = 2;
  context_->swap();
  shown_ = true;
  // Two entries serve ages up to 3; an older buffer is drawn whole.
  history_.push_front(std::exchange(unshown_, {}));
  if (history_.size() > frames_remembered) history_.pop_back();
}

Bitmap Renderer::surface_pixels() const {
  context_->make_current();
  return rasteriser_.read_surface(surface_);
}

std::optional<Bitmap> Renderer::snapshot(Size pixels) { return draw_to_bitmap(layers(), screen(), pixels, black); }

std::optional<Bitmap> Renderer::capture(const Node& node, const Bounds& area, Size pixels) {
  return draw_to_bitmap(std::array{&node}, area, pixels, white);
}

// Gives nothing for an empty area, or for a size that rounds below one pixel or exceeds the
// longest texture side.
std::optional<Bitmap> Renderer::draw_to_bitmap(std::span<const Node* const> roots, const Bounds& area, Size pixels,
                                               Color background) {
  context_->make_current();
  const Size size{std::round(tamed(pixels.width)), std::round(tamed(pixels.height))};
  if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > Texture::longest_side()) return {};
  if (!(area.width() > 0 && area.height() > 0)) return {};
  // A picture is whole in it.
  for (build(roots, area, {0, 0, size.width, size.height}); textures_.waited();) {
    // Each round waits and builds again, until no picture is lacking.
    stage_.pictures().wait();
    build(roots, area, {0, 0, size.width, size.height});
  }
  // The textures of the prepared frame may have had to make room.
  settled_revision_.reset();
  // Uses draft_, so frame_ remains what the next prepare() compares with.
  return rasteriser_.draw_to_bitmap(draft_, size, background);
}

// Decoded pictures are collected before the build, so that it can use them.
void Renderer::build(std::span<const Node* const> roots, const Bounds& area, const Bounds& pixels) {
  context_->make_current();
  stage_.pictures().collect();
  builder_.build(roots, area, pixels, stage_.engine().clock.steady(), draft_);
  textures_.end_frame();
}

std::array<const Node*, 2> Renderer::layers() const { return {stage_.root().get(), stage_.overlay().get()}; }

Bounds Renderer::screen() const {
  const Size content = stage_.engine().settings.content;
  return {0, 0, content.width, content.height};
}

}  // namespace brisolt
