// The operations of Canvas that work on pixels rather than on paths.

#include "art/kit/canvas_cairo.h"
#include "art/kit/mask.h"
#include "art/kit/random.h"

namespace brisolt::art {
namespace {

constexpr int alpha_shift = 24;
/// How far a blur spreads, in blur radii.
constexpr double blur_reach = 1.5;

// Rounds to the nearest step after clamping: 0.5 becomes 128.
std::uint32_t to_byte(double value) { return static_cast<std::uint32_t>(std::clamp(value, 0.0, 1.0) * 255 + 0.5); }

std::uint32_t premultiplied(Color color) {
  const double a = std::clamp(color.a, 0.0, 1.0);
  // Channels are cut to 1 before the multiplication, so none can exceed the alpha, which
  // premultiplied pixels require. White at half opacity becomes 0x80808080.
  const auto part = [a](double value) { return to_byte(std::min(value, 1.0) * a); };
  return to_byte(a) << alpha_shift | part(color.r) << 16 | part(color.g) << 8 | part(color.b);
}

cairo_matrix_t matrix_of(cairo_t* context) {
  cairo_matrix_t matrix;
  cairo_get_matrix(context, &matrix);
  return matrix;
}

Point transformed(const cairo_matrix_t& matrix, Point point) {
  cairo_matrix_transform_point(&matrix, &point.x, &point.y);
  return point;
}

/// How far beyond its drawings a layer's effects look or paint.
double reach_of(const Layer& style) {
  // In units of the placement, so callers multiply by the scale. A blur of 2 with a shadow of blur
  // 4 and offset (3, 4) reaches 6 * 1.5 + 5 = 14. The sum is 0 for a layer with only opacity,
  // blend, tint or grey, which lets `finish` stop early.
  return style.bevel + style.outline + (style.blur + style.shadow.blur) * blur_reach + style.shadow.offset.length();
}

}  // namespace

double Canvas::pixels_per_unit() const {
  const cairo_matrix_t matrix = matrix_of(context_.get());
  // The length of one horizontal unit in pixels, which turning and mirroring leave alone. It
  // serves for both directions because `placed` scales them equally.
  return std::hypot(matrix.xx, matrix.yx);
}

/// The part of the area that is within `margin` pixels of the clip.
Canvas::Area Canvas::visible(Area area, double margin) const {
  const SavedState saved(context_.get());
  // Cairo reports the clip in the current units, so the placement is dropped for the moment to get
  // pixels.
  cairo_identity_matrix(context_.get());
  double left = 0, top = 0, right = 0, bottom = 0;
  cairo_clip_extents(context_.get(), &left, &top, &right, &bottom);
  const int x = std::max(area.x, static_cast<int>(std::floor(left - margin)));
  const int y = std::max(area.y, static_cast<int>(std::floor(top - margin)));
  // Where area and clip do not meet, the size turns negative and `empty` reports it: an area from
  // 0 to 10 against a clip from 50 on gives x 50 and width -40.
  return {x, y, std::min(area.x + area.w, static_cast<int>(std::ceil(right + margin))) - x,
          std::min(area.y + area.h, static_cast<int>(std::ceil(bottom + margin))) - y};
}

Canvas::Area Canvas::area_of(const Path& path, double margin) const {
  const cairo_matrix_t matrix = matrix_of(context_.get());
  // The 3 extra pixels leave room for smoothed edges and for rounding towards zero at negative
  // positions.
  const double reach = margin * pixels_per_unit() + 3;
  const Box box = path.mapped([&](Point p) { return transformed(matrix, p); }).bounds().inset(-reach);
  // The casts cut fractions off both position and size, and the 2 makes up for both: from 3.7 with
  // width 4.8 the area runs from 3 to 9, past the true end at 8.5.
  return visible(
      {static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.w) + 2, static_cast<int>(box.h) + 2},
      reach);
}

/// A blank canvas that stands for the area, under the same placement.
Canvas Canvas::scratch(Area area) const {
  Canvas result(area.w, area.h);
  cairo_matrix_t matrix = matrix_of(context_.get());
  // The matrix's offset is in pixels and applies last, so taking the area's corner from it makes
  // drawings land at their old place relative to that corner.
  matrix.x0 -= area.x;
  matrix.y0 -= area.y;
  cairo_set_matrix(result.context_.get(), &matrix);
  return result;
}

Mask Canvas::coverage(const Path& path, Area area) const {
  // The scratch canvas does not inherit the clip. Blurs therefore see the whole shape within the
  // area, and the clip cuts the result only when `compose` paints it.
  Canvas stencil = scratch(area);
  stencil.fill(path, palette::white);
  return stencil.channel(alpha_shift, {0, 0, area.w, area.h});
}

Mask Canvas::channel(int shift, Area area) const {
  const auto all = pixels();
  Mask mask(area.w, area.h);
  for (int y = 0; y < area.h; ++y) {
    // Pixels are taken without a bounds check, so the area must lie within this canvas. Colour
    // channels come out still multiplied by alpha.
    const auto row = all.subspan(static_cast<std::size_t>(area.y + y) * width_ + area.x);
    for (int x = 0; x < area.w; ++x) mask.at(x, y) = static_cast<float>(row[x] >> shift & 0xff) / 255;
  }
  return mask;
}

Canvas::Area Canvas::painted_area(double margin) const {
  const auto all = pixels();
  const auto painted = [](std::uint32_t argb) { return argb != 0; };
  int left = width_, top = height_, right = 0, bottom = 0;
  for (int y = 0; y < height_; ++y) {
    const auto row = all.subspan(static_cast<std::size_t>(y) * width_, width_);
    const auto first = std::find_if(row.begin(), row.end(), painted);
    if (first == row.end()) continue;
    left = std::min(left, static_cast<int>(first - row.begin()));
    // Counting back from the far end gives the position after the last painted pixel: with pixels
    // 2 and 6 painted, left is 2 and right is 7.
    right = std::max(right, static_cast<int>(row.rend() - std::find_if(row.rbegin(), row.rend(), painted)));
    top = std::min(top, y);
    bottom = y + 1;
  }
  // Still 0 only if no row had paint, since each painted row sets it to at least 1.
  if (bottom == 0) return {};
  const int reach = static_cast<int>(margin);
  return visible({left - reach, top - reach, right - left + 2 * reach, bottom - top + 2 * reach}, 0);
}

void Canvas::compose(const Canvas& source, Area area, double opacity, Blend blend) {
  const SavedState saved(context_.get());
  // One source pixel then covers exactly one pixel here, at the area's corner. The clip stays in
  // force, as cairo keeps it in pixels.
  cairo_identity_matrix(context_.get());
  cairo_set_source_surface(context_.get(), cairo_get_target(source.context_.get()), area.x, area.y);
  set_blend(context_.get(), blend);
  cairo_paint_with_alpha(context_.get(), opacity);
}

void Canvas::stamp(const Mask& mask, Area area, Color color, Blend blend) {
  // A mask value is rounded to one of 256 levels anyway, so the colour is premultiplied once per
  // level instead of once per pixel.
  std::uint32_t levels[256];
  for (int level = 0; level < 256; ++level) levels[level] = premultiplied(color.alpha(level / 255.0));
  Canvas print(area.w, area.h);
  // Values and pixels are paired in order, so the mask must have exactly the area's width and
  // height.
  std::ranges::transform(mask.values, print.edit_pixels().begin(), [&](float value) { return levels[to_byte(value)]; });
  compose(print, area, 1, blend);
}

void Canvas::stamp_relief(const Mask& coverage, Area area, double depth, double strength) {
  constexpr Color sunlit{0xfffbe6, 0.75};
  constexpr Color shaded{0x24101c, 0.62};
  Canvas print(area.w, area.h);
  std::ranges::transform(coverage.relief(depth).values, print.edit_pixels().begin(), [&](float facing) {
    // Positive values catch light and negative ones fall into shade, so a negative strength swaps
    // the two. A facing of 0.5 at strength 1 gives sunlight of opacity 0.375. Blending atop keeps
    // both within what is painted.
    const double light = facing * strength;
    return premultiplied(light > 0 ? sunlit.alpha(light) : shaded.alpha(-light));
  });
  compose(print, area, 1, Blend::atop);
}

void Canvas::soft(const Path& path, Color color, double blur, Blend blend) {
  const Area area = area_of(path, blur * blur_reach);
  // The area was widened by the blur's reach in units, while the mask is blurred in pixels, hence
  // the scale here alone.
  if (!area.empty()) stamp(coverage(path, area).blurred(blur * pixels_per_unit()), area, color, blend);
}

void Canvas::inner_shadow(const Path& path, Shadow shadow) {
  const Area area = area_of(path, shadow.blur * blur_reach + shadow.offset.length());
  if (area.empty()) return;
  // Blurs everything outside the moved path, so that its darkness spills inwards over the edge,
  // and the clip hides the rest. An offset of (0, 4) lowers the hole and leaves the shade along
  // the top.
  const Mask outside = coverage(path.moved(shadow.offset), area).inverted().blurred(shadow.blur * pixels_per_unit());
  clipped(path, [&] { stamp(outside, area, shadow.color, Blend::normal); });
}

void Canvas::bevel(const Path& path, double depth, double strength) {
  const Area area = area_of(path, depth);
  if (!area.empty()) stamp_relief(coverage(path, area), area, depth * pixels_per_unit(), strength);
}

void Canvas::shade(const Path& path, const std::function<Color(Point)>& color_at, Blend blend) {
  const Area area = area_of(path, 0);
  if (area.empty()) return;
  const Mask inside = coverage(path, area);
  // The inverse leads from pixels back to the placement's units, so a computed pattern moves,
  // turns and scales along with the drawing.
  cairo_matrix_t to_units = matrix_of(context_.get());
  cairo_matrix_invert(&to_units);
  Canvas print(area.w, area.h);
  auto pixel = print.edit_pixels().begin();
  for (int y = 0; y < area.h; ++y) {
    for (int x = 0; x < area.w; ++x, ++pixel) {
      // `color_at` is not called outside the path. The loop header still advances `pixel`, which
      // stays transparent.
      if (inside.at(x, y) == 0) continue;
      // The half steps sample the middle of the pixel.
      const Point at = transformed(to_units, {area.x + x + 0.5, area.y + y + 0.5});
      *pixel = premultiplied(color_at(at).alpha(inside.at(x, y)));
    }
  }
  compose(print, area, 1, blend);
}

void Canvas::grain(const Path& path, double amount, Point size, int seed) {
  shade(
      path,
      [&](Point at) {
        // The sign picks light or dark specks. At an amount of 0.05, noise of 0.7 gives a lean of
        // 0.03 and a light speck of opacity 0.024, while 0.3 gives a dark one of 0.03.
        const double lean = (noise({at.x / size.x, at.y / size.y}, {.octaves = 2, .seed = seed}) - 0.5) * 3 * amount;
        return lean > 0 ? Color{0xfff6dc, lean * 0.8} : Color{0x241208, -lean};
      },
      Blend::atop);
}

void Canvas::blur(Area area, double radius) {
  const auto blurred = [&](int shift) { return channel(shift, area).blurred(radius); };
  // All four channels are read before any pixel is written, since `channel` reads the same pixels
  // that the loop replaces. Blurring them premultiplied keeps clear pixels from tinting the edges.
  const Mask a = blurred(alpha_shift), r = blurred(16), g = blurred(8), b = blurred(0);
  const auto all = edit_pixels();
  for (int y = 0; y < area.h; ++y) {
    for (int x = 0; x < area.w; ++x) {
      const std::uint32_t opacity = to_byte(a.at(x, y));
      // Separate rounding could lift a channel above the alpha, which a premultiplied pixel must
      // not have.
      const auto part = [&](const Mask& mask) { return std::min(to_byte(mask.at(x, y)), opacity); };
      all[static_cast<std::size_t>(area.y + y) * width_ + area.x + x] =
          opacity << alpha_shift | part(r) << 16 | part(g) << 8 | part(b);
    }
  }
}

void Canvas::layer(const Layer& style, const Drawing& drawing) {
  const double scale = pixels_per_unit();
  // Wider than the clip by the reach of the effects, so that a shape just outside can still cast
  // its shadow or blur into view.
  const Area area = visible({0, 0, width_, height_}, reach_of(style) * scale);
  if (area.empty()) return;
  Canvas group = scratch(area);
  // The drawing refers to this canvas, so for its duration this canvas is the group.
  std::swap(*this, group);
  drawing();
  // Runs before the swap back, while this canvas is still the group, so the effects touch only the
  // group's pixels.
  finish(style, scale);
  std::swap(*this, group);
  compose(group, area, std::clamp(style.opacity, 0.0, 1.0), style.blend);
}

/// Applies a layer's effects to everything on this canvas.
void Canvas::finish(const Layer& style, double scale) {
  if (style.grey) {
    // Keeps the alpha and copies one grey byte into all three channels: 0xff00ff00 becomes
    // 0xff969696. The weights of `luminance` add up to 1, so the grey cannot exceed the alpha.
    for (std::uint32_t& argb : edit_pixels()) argb = (argb & 0xff000000) | to_byte(Color{argb}.luminance()) * 0x010101;
  }
  if (style.tint.a > 0) fill(style.tint, Blend::atop);
  if (reach_of(style) == 0) return;
  const Area area = painted_area(reach_of(style) * scale + 3);
  if (area.empty()) return;
  // The order matters, as each step reads the alpha left by the one before. The bevel comes before
  // the outline and so leaves it flat, the blur softens both, and the shadow is cast by the
  // finished result.
  if (style.bevel > 0) stamp_relief(channel(alpha_shift, area), area, style.bevel * scale, 1);
  if (style.outline > 0) {
    stamp(channel(alpha_shift, area).grown(style.outline * scale), area, style.outline_color, Blend::behind);
  }
  if (style.blur > 0) blur(area, style.blur * scale);
  if (style.shadow.blur > 0 || style.shadow.offset.length() > 0) {
    const Point offset = style.shadow.offset * scale;
    // The mask is read from one place and stamped at another, in whole pixels: 3 units at scale
    // 1.5 are 4.5 pixels, rounded to 5. Only the scale is applied, so a turned drawing still casts
    // its shadow in the same direction on the canvas.
    const Area fallen{area.x + static_cast<int>(std::lround(offset.x)),
                      area.y + static_cast<int>(std::lround(offset.y)), area.w, area.h};
    stamp(channel(alpha_shift, area).blurred(style.shadow.blur * scale), fallen, style.shadow.color, Blend::behind);
  }
}

}  // namespace brisolt::art
