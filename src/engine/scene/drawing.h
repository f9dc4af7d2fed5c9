#pragma once

#include <optional>
#include <span>
#include <variant>

#include "engine/base/clock.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/pictures/picture.h"
#include "engine/scene/effects.h"

namespace brisolt {

class TextLayout;

struct PictureDrawing {
  const Picture* picture = nullptr;
  PixelBox part;
  /// When the part next changes with the clock alone, if it does.
  std::optional<Millis> changes_at;
};

struct TextDrawing {
  const TextLayout* layout = nullptr;
};

/// How far a stroke may stick out at a sharp corner, in half its width.
inline constexpr double mitre_limit = 4;

struct ShapeDrawing {
  enum class Form { rectangle, ellipse, polygon };
  Form form = Form::rectangle;
  Color stroke;
  double stroke_width = 0;
  double corner_radius = 0;
  std::span<const Point> corners;  ///< Of a polygon: in fractions of the size, from the centre.
  std::span<const int> triangles;  ///< Of a polygon: three corners each.
};

struct LineDrawing {
  std::span<const Point> points;
  double thickness = 0;
};

/// What a node shows inside its local bounds, in its colour. It points into the node, and is good until that changes.
struct Drawing {
  std::variant<std::monostate, PictureDrawing, TextDrawing, ShapeDrawing, LineDrawing> content;
};

/// A mask whose picture has been looked up.
struct PlacedMask {
  const Picture* picture = nullptr;  ///< Null for no mask.
  Point position;
  Scale scale;

  /// Where the picture lies in the node's coordinates. A mirrored one has its edges swapped.
  Bounds area() const {
    const Point half{picture->width * scale.x / 2, picture->height * scale.y / 2};
    return {position.x - half.x, position.y - half.y, position.x + half.x, position.y + half.y};
  }
};

/// What few nodes have.
struct NodeEffects {
  Filter filter;
  PlacedMask mask;
};

}  // namespace brisolt
