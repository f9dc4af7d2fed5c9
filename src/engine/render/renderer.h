#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>

#include "engine/render/frame_builder.h"
#include "engine/render/gl_context.h"
#include "engine/render/rasteriser.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

/// The whole pixels in the middle of a surface that the content fills without being distorted.
Bounds letterbox(Size content, Size surface);

/// Draws a stage with one graphics context.
class Renderer {
 public:
  /// The context must be the current one, as it is when it has just been made.
  Renderer(std::unique_ptr<GlContext> context, Stage& stage, std::size_t texture_budget = TextureCache::default_budget);
  ~Renderer();

  /// Past this share of the screen, all of it is drawn.
  static constexpr double most_partial_share = 0.5;
  /// For this many frames the first batches must stay the same before they are kept drawn in an underlay, and for
  /// this many more before the underlay grows.
  static constexpr int frames_to_settle = 60;
  static constexpr int frames_to_grow = 120;

  /// How long the first frame, or one that the stage has asked to await its pictures, may wait for them.
  static constexpr Millis first_frame_patience = 2000;

  /// Works out the next frame for a surface of this many pixels. False when it would look just like the last.
  bool prepare(Size surface);
  /// Whether the prepared frame may be shown. Until one has been, a frame that lacks a picture still being decoded
  /// waits for it, for `first_frame_patience` at most: a start shows its whole first screen, not its texts on black.
  /// So do the frames after `Stage::await_pictures`, while the last frame shown stays in sight.
  bool ready_to_show() const;
  /// Draws the prepared frame on the context's surface: what changed since the frame that the surface holds, or
  /// `whole`, as after the desktop has lost it.
  void draw(bool whole = false);
  /// Sets the graphics card drawing what has been drawn, without waiting for it to end.
  void flush();
  /// Shows what has been drawn in a window.
  void show();
  /// The context's surface, top row first, as the last `draw` left it.
  Bitmap surface_pixels() const;

  /// The whole stage over black.
  std::optional<Bitmap> snapshot(Size pixels);
  /// `area` of the screen, with only this node drawn, over white.
  std::optional<Bitmap> capture(const Node& node, const Bounds& area, Size pixels);

  const GlContext& context() const { return *context_; }
  const DrawList& frame() const { return frame_; }
  std::size_t texture_bytes() const { return textures_.bytes(); }
  /// How many times `draw` has drawn, and what share of the surface it drew the last time.
  std::uint64_t frames_drawn() const { return frames_drawn_; }
  /// Draw lists made for the screen, drawn or not.
  std::uint64_t frames_built() const { return frames_built_; }
  /// How many of the frame's first batches partial frames take from the underlay.
  std::size_t underlay_batches() const { return rasteriser_.underlay_batches(); }
  double drawn_share() const { return drawn_share_; }

 private:
  std::array<const Node*, 2> layers() const;
  Bounds screen() const;
  void build(std::span<const Node* const> roots, const Bounds& area, const Bounds& pixels);
  std::optional<Bitmap> draw_to_bitmap(std::span<const Node* const> roots, const Bounds& area, Size pixels,
                                       Color background);

  std::unique_ptr<GlContext> context_;
  Stage& stage_;
  TextureCache textures_;
  FrameBuilder builder_;
  Rasteriser rasteriser_;

  DrawList frame_;
  DrawList draft_;
  Size surface_;
  /// The stage's revision for which `frame_` holds, unless it changes with the clock.
  std::optional<std::uint64_t> settled_revision_;
  /// When the frame must be built again though no node has changed.
  std::optional<Millis> rebuild_at_;
  /// What has changed since the last `draw`.
  Damage pending_;
  /// What has changed since the last frame that was shown, and what each of the last few shown frames changed, the
  /// latest first.
  Damage unshown_;
  std::deque<Damage> history_;
  /// The fewest first batches that stayed the same from one frame to the next, over this many frames.
  std::size_t steady_batches_ = 0;
  int steady_frames_ = 0;
  std::uint64_t texture_drops_ = 0;
  /// When the first frame was prepared, and whether the prepared one lacks a picture.
  std::optional<Millis> first_prepared_at_;
  bool lacks_pictures_ = false;
  bool shown_ = false;
  std::uint64_t frames_drawn_ = 0;
  std::uint64_t frames_built_ = 0;
  double drawn_share_ = 0;
};

}  // namespace brisolt
