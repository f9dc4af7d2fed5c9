#include "engine/render/draw_list.h"

#include <algorithm>
#include <cstring>

namespace brisolt {

namespace {

/// Whether two states of two lists draw alike: their indices may differ where what they point at does not.
bool same_state(const DrawList& a, const DrawState& one, const DrawList& b, const DrawState& other) {
  if (one.texture != other.texture || one.scissor != other.scissor || one.blend != other.blend) return false;
  if ((one.shading == no_index) != (other.shading == no_index)) return false;
  if (one.shading != no_index && a.shadings[one.shading] != b.shadings[other.shading]) return false;
  int mine = one.mask, theirs = other.mask;
  for (; mine != no_index && theirs != no_index; mine = a.masks[mine].outer, theirs = b.masks[theirs].outer) {
    const MaskLayer &left = a.masks[mine], &right = b.masks[theirs];
    if (left.texture != right.texture || left.from_pixels != right.from_pixels) return false;
  }
  return mine == theirs;
}

}  // namespace

std::size_t common_batches(const DrawList& a, const DrawList& b) {
  const std::size_t most = std::min(a.batches.size(), b.batches.size());
  std::size_t first_quad = 0;
  for (std::size_t at = 0; at < most; ++at) {
    const Batch &one = a.batches[at], &other = b.batches[at];
    if (one.quads != other.quads || !same_state(a, one.state, b, other.state)) return at;
    const auto quads = static_cast<std::size_t>(one.quads);
    // Vertices have no padding, so equal bytes are equal corners.
    if (std::memcmp(a.quads.data() + first_quad, b.quads.data() + first_quad, quads * sizeof(Quad)) != 0) return at;
    first_quad += quads;
  }
  return most;
}

}  // namespace brisolt
