#pragma once

#include <string>
#include <vector>

#include "drive/overlaps.h"

namespace brisolt::drive {

/// An overlap that is a fault still to be mended. The gallery lists it apart and does not fail on it, so that a new
/// overlap stands out; mending one means taking its line out.
struct KnownOverlap {
  std::string scenes;  ///< The start of the full names of the scenes, such as "town-" or "rings-caravan".
  std::string mark;    ///< As for `is_meant`.
  std::string why;
};

const std::vector<KnownOverlap>& known_overlaps();

/// The known fault that the overlap is, if any.
const KnownOverlap* known_overlap(const std::string& scene, const Overlap& overlap);

}  // namespace brisolt::drive
