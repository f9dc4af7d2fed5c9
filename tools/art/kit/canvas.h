#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "art/kit/paint.h"
#include "art/kit/path.h"

struct _cairo;

namespace brisolt::art {

struct Mask;

enum class Blend {
  normal,
  add,
  multiply,
  screen,
  overlay,
  atop,    ///< Only where something is painted already.
  behind,  ///< Underneath what is painted already.
  erase,
};

/// Applied in this order: mirror, scale, rotate, move.
struct Placement {
  Point at;
  double scale = 1;
  double angle = 0;
  bool mirror = false;
};

struct Shadow {
  double blur = 0;
  Point offset;
  Color color = palette::shade;
};

/// What is done to a group of drawings as a whole.
struct Layer {
  double opacity = 1;
  Blend blend = Blend::normal;
  double blur = 0;
  double bevel = 0;    ///< The depth of a lit, rounded edge.
  double outline = 0;  ///< The width of a line around all that is at least half opaque.
  Color outline_color = palette::ink;
  Shadow shadow;  ///< None unless it has a blur or an offset. A bright colour makes it a glow.
  Color tint;     ///< Laid over the group, as strongly as it is opaque.
  bool grey = false;
};

/// A picture being painted. It starts transparent. All lengths follow the current placement.
class Canvas {
 public:
  using Drawing = std::function<void()>;

  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  Box box() const { return {0, 0, 1.0 * width_, 1.0 * height_}; }

  /// Covers everything, or all of the current clip.
  void fill(const Paint& paint, Blend blend = Blend::normal);
  void fill(const Path& path, const Paint& paint, Blend blend = Blend::normal);
  /// With round ends and corners.
  void stroke(const Path& path, const Paint& paint, double width, Blend blend = Blend::normal);
  /// Fills the path and gives it the house outline, which lies outside it.
  void shape(const Path& path, const Paint& paint, double outline = 1.5, Color outline_color = palette::ink);
  /// A fill with blurred edges: shadows, glows, haze.
  void soft(const Path& path, Color color, double blur, Blend blend = Blend::normal);
  /// A soft round light or shadow that fades out at the edge of the box. Much cheaper than `soft`.
  void spot(Box box, Color color, Blend blend = Blend::normal);
  /// Shade or light that creeps in from the path's edge.
  void inner_shadow(const Path& path, Shadow shadow);
  /// Lights the path's edges from the top left. A negative strength sinks the shape instead of raising it.
  void bevel(const Path& path, double depth, double strength = 1);
  /// Mottles what is painted under the path. `size` is the width and height of a speck; 0.05 is a gentle `amount`.
  void grain(const Path& path, double amount, Point size = {2, 2}, int seed = 0);
  /// Fills the path with a colour computed for every pixel.
  void shade(const Path& path, const std::function<Color(Point)>& color_at, Blend blend = Blend::normal);
  /// Stretches another canvas over the box.
  void draw(const Canvas& picture, Box into, double opacity = 1, Blend blend = Blend::normal);

  void clipped(const Path& path, const Drawing& drawing);
  void placed(Placement placement, const Drawing& drawing);
  /// Draws in a space of `size` units, scaled to fit the box and centred in it.
  void fitted(Box into, Point size, const Drawing& drawing);
  /// Inside a layer, `atop`, `behind` and `erase` see only that layer. Clip first if the canvas is very large.
  void layer(const Layer& style, const Drawing& drawing);

  /// Premultiplied ARGB, row by row.
  std::span<const std::uint32_t> pixels() const;
  Color pixel(int x, int y) const;

 private:
  struct Area;
  struct Release {
    void operator()(_cairo* context) const;
  };

  double pixels_per_unit() const;
  Area visible(Area area, double margin) const;
  Area area_of(const Path& path, double margin) const;
  Canvas scratch(Area area) const;
  Mask coverage(const Path& path, Area area) const;
  Mask channel(int shift, Area area) const;
  Area painted_area(double margin) const;
  void stamp(const Mask& mask, Area area, Color color, Blend blend);
  void stamp_relief(const Mask& coverage, Area area, double depth, double strength);
  void compose(const Canvas& source, Area area, double opacity, Blend blend);
  void finish(const Layer& style, double scale);
  void blur(Area area, double radius);
  std::span<std::uint32_t> edit_pixels();

  int width_, height_;
  std::unique_ptr<_cairo, Release> context_;
};

}  // namespace brisolt::art
