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
  void draw(const DrawList& list, Size size, Color background, const Damage& damage = whole_screen, bool kept = false);
  std::optional<Bitmap> draw_to_bitmap(const DrawList& list, Size size, Color background);
  /// Whether the kept copy holds the last frame that was drawn onto it at this size.
  bool keeps(Size size) const;
  /// The context's own surface, top row first.
  Bitmap read_surface(Size size) const;

 private:
  struct KeptFrame {
    KeptFrame(int width, int height);
    ~KeptFrame();

    Texture texture;
    unsigned framebuffer = 0;
    int width = 0, height = 0;
  };

  /// Clears the areas, whole pixels from the top left corner, and draws inside them.
  void submit(const DrawList& list, Size size, Color background, bool top_row_first, std::span<const Bounds> areas);
  void apply(const DrawList& list, const DrawState& state, const Affine& to_device);
  void copy_out(Size size);

  std::unique_ptr<KeptFrame> kept_;

  unsigned vertex_buffer_ = 0;
  unsigned index_buffer_ = 0;
  std::map<std::pair<Shading::Kind, int>, Program> programs_;
  const Program* in_use_ = nullptr;
};

}  // namespace brisolt
