#pragma once

#include "art/kit/catalogue.h"
#include "art/kit/material.h"

namespace brisolt::art {

enum class Backing { none, halo, disc, tile, shield, seal };

struct Icon {
  std::string glyph;  ///< Of the game-icons set.
  Material material = material::gold;
  Backing backing = Backing::none;
  Color color = palette::slate_light;  ///< Of the backing.
  Material rim = material::trim;       ///< Of the backing.
  std::string mark;                    ///< A second, small glyph in the bottom right corner.
  Material mark_material = material::emerald;
  std::string label;  ///< A few digits or letters along the bottom edge.
};

/// Fills the largest square in the box, shadow included.
void icon(Canvas& canvas, Box box, const Icon& style);

/// Declares a square picture that is just this icon.
void declare_icon(Catalogue& catalogue, const std::string& name, int size, const Icon& style);

}  // namespace brisolt::art
