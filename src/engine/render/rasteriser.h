#pragma once

#include <map>
#include <optional>
#include <utility>

#include "engine/base/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/program.h"

namespace brisolt {

/// Hands draw lists to the graphics card, one call to a batch.
class Rasteriser {
 public:
  Rasteriser();
  ~Rasteriser();
  Rasteriser(const Rasteriser&) = delete;
  Rasteriser& operator=(const Rasteriser&) = delete;

  /// Onto the context's own surface, which is `size` pixels large.
  void draw(const DrawList& list, Size size, Color background);
  std::optional<Bitmap> draw_to_bitmap(const DrawList& list, Size size, Color background);

 private:
  void submit(const DrawList& list, Size size, Color background, bool top_row_first);
  void apply(const DrawList& list, const DrawState& state, const Affine& to_device);

  unsigned vertex_buffer_ = 0;
  unsigned index_buffer_ = 0;
  std::map<std::pair<Shading::Kind, int>, Program> programs_;
  const Program* in_use_ = nullptr;
};

}  // namespace brisolt
