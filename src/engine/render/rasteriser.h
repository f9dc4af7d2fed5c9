#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "engine/base/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/program.h"
#include "engine/render/texture.h"

namespace brisolt {

/// Hands draw lists to the graphics card, one call to a batch.
class Rasteriser {
 public:
  static inline const Damage whole_screen = [] {
    Damage damage;
    damage.add_whole();
    return damage;
  }();

  Rasteriser();
  ~Rasteriser();
  Rasteriser(const Rasteriser&) = delete;
  Rasteriser& operator=(const Rasteriser&) = delete;

  /// Onto the context's own surface, which is `size` pixels large, inside the damage (in whole pixels from the top left
  /// corner) and over what is there. With `kept`, onto a copy that stays from one frame to the next, which then covers
  /// the surface.
  ///
  /// A partial frame starts each of its rectangles from the underlay, where there is one that holds the list's first
  /// batches, and draws only the batches above it. `underlay` asks for one of that many batches to be drawn first.
  /// Returns whether it has drawn the whole surface, as it does when it makes an underlay.
  bool draw(const DrawList& list, Size size, Color background, const Damage& damage = whole_screen, bool kept = false,
            std::size_t underlay = 0);
  std::optional<Bitmap> draw_to_bitmap(const DrawList& list, Size size, Color background);
  /// Whether the kept copy holds the last frame that was drawn onto it at this size.
  bool keeps(Size size) const;
  /// The context's own surface, top row first.
  Bitmap read_surface(Size size) const;
  /// How many of the first batches of the last list drawn the underlay holds: 0 without one.
  std::size_t underlay_batches() const;
  /// For when a texture that it may show has gone.
  void drop_underlay() { underlay_.reset(); }

 private:
  struct KeptFrame {
    /// `alpha` as the surface that it stands for has it, or not.
    KeptFrame(int width, int height, bool alpha = true);
    ~KeptFrame();

    Texture texture;
    unsigned framebuffer = 0;
    int width = 0, height = 0;
  };

  /// What the first batches of a list drew over the background, whole screen, kept for the frames that follow while
  /// those batches stay the same.
  struct Underlay {
    Underlay(const DrawList& list, std::size_t batches, int width, int height, bool alpha);
    ~Underlay();

    KeptFrame frame;
    DrawList prefix;
    std::size_t quads = 0;
    unsigned buffer = 0;  ///< The quad that copies it out.
  };

  /// Clears the areas, whole pixels from the top left corner, and draws inside them. With an underlay, the areas start
  /// from it instead, and the batches that it holds are passed over.
  void submit(const DrawList& list, Size size, Color background, bool top_row_first, std::span<const Bounds> areas,
              const Underlay* underlay = nullptr);
  void make_underlay(const DrawList& list, std::size_t batches, Size size, Color background);
  void apply(const DrawList& list, const DrawState& state, const Affine& to_device);
  void copy_out(Size size);

  std::unique_ptr<KeptFrame> kept_;
  std::unique_ptr<Underlay> underlay_;

  unsigned vertex_buffer_ = 0;
  unsigned index_buffer_ = 0;
  std::map<std::pair<Shading::Kind, int>, Program> programs_;
  const Program* in_use_ = nullptr;
};

}  // namespace brisolt
