#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/pictures/bitmap.h"
#include "engine/render/damage.h"
#include "engine/scene/affine.h"

namespace brisolt {

/// Its position is in pixels from the top left corner of the target.
struct Vertex {
  float x = 0;
  float y = 0;
  float u = 0;
  float v = 0;
  Pixel color;

  friend bool operator==(const Vertex&, const Vertex&) = default;
};

/// Its corners run round it. A triangle repeats its last corner.
using Quad = std::array<Vertex, 4>;

/// A filter, as the shaders take it.
struct Shading {
  enum class Kind { plain, color_matrix, zoom_blur, wobble };
  Kind kind = Kind::plain;
  std::array<float, 16> values{};

  friend bool operator==(const Shading&, const Shading&) = default;
};

/// Stands for "none" where an index into a list is expected.
inline constexpr int no_index = -1;

struct MaskLayer {
  unsigned texture = 0;
  Affine from_pixels;  ///< To fractions of the texture.
  int outer = no_index;

  friend bool operator==(const MaskLayer&, const MaskLayer&) = default;
};

/// What quads must agree on to be drawn in one call.
struct DrawState {
  unsigned texture = 0;
  Bounds scissor;  ///< Whole pixels.
  int mask = no_index;
  int shading = no_index;
  bool blend = true;

  friend bool operator==(const DrawState&, const DrawState&) = default;
};

struct Batch {
  DrawState state;
  int quads = 0;

  friend bool operator==(const Batch&, const Batch&) = default;
};

/// One frame, ready for the graphics card. Equal lists give equal pictures.
struct DrawList {
  /// As many as 16-bit indices reach.
  static constexpr int longest_batch = 16'384;

  std::uint64_t texture_uploads = 0;
  std::vector<MaskLayer> masks;
  std::vector<Shading> shadings;
  std::vector<Batch> batches;
  std::vector<Quad> quads;
  /// Each drawn node's, in drawing order, to find what changed from one frame to the next.
  std::vector<Footprint> footprints;

  void add(const DrawState& state, const Quad& quad) {
    if (batches.empty() || batches.back().state != state || batches.back().quads == longest_batch) {
      batches.push_back({state});
    }
    ++batches.back().quads;
    quads.push_back(quad);
  }

  /// Keeps the memory for the next frame.
  void clear() {
    masks.clear();
    shadings.clear();
    batches.clear();
    quads.clear();
    footprints.clear();
  }

  friend bool operator==(const DrawList&, const DrawList&) = default;
};

/// How many batches the two lists begin with that draw the same: the same quads under the same state, masks and
/// filters.
std::size_t common_batches(const DrawList& a, const DrawList& b);

}  // namespace brisolt
