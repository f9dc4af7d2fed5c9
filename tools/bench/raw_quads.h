#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/program.h"
#include "engine/render/texture.h"

namespace brisolt::bench {

/// The least that drawing some quads can cost: one texture, one call, and no scene graph.
class RawQuads {
 public:
  explicit RawQuads(const Bitmap& picture);

  /// Draws the whole picture on each quad, and returns the milliseconds until that was finished.
  double time(std::vector<Quad> quads) const;

 private:
  Texture texture_;
  Program program_;
};

}  // namespace brisolt::bench
