/*
 * Carries out paths, paints and blends as cairo calls on an in-memory ARGB32 picture. Each fill or
 * stroke sets the operator and source, then replaces the context's path, so neither leaks from one
 * call to the next. The placement and the clip do persist: `placed` and `clipped` change them
 * around a callback and put them back through SavedState. Readers of pixels flush cairo first and
 * find there any error that earlier drawing left in the context.
 */
#include "art/kit/canvas.h"

#include <stdexcept>

#include "art/kit/canvas_cairo.h"

namespace brisolt::art {
namespace {

void set_path(cairo_t* context, const Path& path) {
  cairo_new_path(context);
  // Even-odd makes an inner contour a hole whichever way it runs. Winding keeps contours that
  // overlap in the same direction solid.
  cairo_set_fill_rule(context, path.has_holes() ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
  for (const auto& [verb, to, control1, control2] : path.steps()) {
    switch (verb) {
      case Path::Verb::move: cairo_move_to(context, to.x, to.y); break;
      case Path::Verb::line: cairo_line_to(context, to.x, to.y); break;
      case Path::Verb::curve:
        cairo_curve_to(context, control1.x, control1.y, control2.x, control2.y, to.x, to.y);
        break;
      case Path::Verb::close: cairo_close_path(context); break;
    }
  }
}

cairo_pattern_t* make_gradient(const Paint& paint) {
  if (paint.kind == Paint::Kind::linear) {
    return cairo_pattern_create_linear(paint.from.x, paint.from.y, paint.to.x, paint.to.y);
  }
  constexpr double least_radius = 0.01;
  // The gradient is a unit circle at the origin, and the matrix leads from the drawing to it, so
  // `to` holds two radii and can make an ellipse. With a centre of (50, 40) and radii (20, 10),
  // the point (70, 40) moves to (20, 0) and shrinks to (1, 0), the rim. The floor on the radii
  // avoids a division by zero.
  cairo_pattern_t* pattern = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_matrix_t to_unit_circle;
  cairo_matrix_init_scale(&to_unit_circle, 1 / std::max(paint.to.x, least_radius),
                          1 / std::max(paint.to.y, least_radius));
  cairo_matrix_translate(&to_unit_circle, -paint.from.x, -paint.from.y);
  cairo_pattern_set_matrix(pattern, &to_unit_circle);
  return pattern;
}

void set_paint(cairo_t* context, const Paint& paint, Blend blend) {
  set_blend(context, blend);
  if (paint.kind == Paint::Kind::solid) {
    // A solid paint uses its first stop alone, so the list must not be empty.
    const Color color = paint.stops.front().color;
    return cairo_set_source_rgba(context, color.r, color.g, color.b, color.a);
  }
  cairo_pattern_t* pattern = make_gradient(paint);
  for (const auto& [at, color] : paint.stops) {
    cairo_pattern_add_color_stop_rgba(pattern, at, color.r, color.g, color.b, color.a);
  }
  cairo_set_source(context, pattern);
  // The context holds its own reference to the pattern, so this gives up only ours.
  cairo_pattern_destroy(pattern);
}

}  // namespace

void set_blend(cairo_t* context, Blend blend) {
  // Indexed by the value of Blend, so the order must match the enumerators: a new one needs its
  // operator at the same position.
  constexpr cairo_operator_t operators[] = {CAIRO_OPERATOR_OVER,      CAIRO_OPERATOR_ADD,     CAIRO_OPERATOR_MULTIPLY,
                                            CAIRO_OPERATOR_SCREEN,    CAIRO_OPERATOR_OVERLAY, CAIRO_OPERATOR_ATOP,
                                            CAIRO_OPERATOR_DEST_OVER, CAIRO_OPERATOR_DEST_OUT};
  cairo_set_operator(context, operators[static_cast<int>(blend)]);
}

void Canvas::Release::operator()(cairo_t* context) const { cairo_destroy(context); }

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  context_.reset(cairo_create(surface));
  // The context keeps the surface alive from here on, so `context_` is all that a Canvas has to
  // own or move.
  cairo_surface_destroy(surface);
  cairo_set_line_cap(context_.get(), CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(context_.get(), CAIRO_LINE_JOIN_ROUND);
}

void Canvas::fill(const Paint& paint, Blend blend) {
  set_paint(context_.get(), paint, blend);
  cairo_paint(context_.get());
}

void Canvas::fill(const Path& path, const Paint& paint, Blend blend) {
  set_paint(context_.get(), paint, blend);
  set_path(context_.get(), path);
  cairo_fill(context_.get());
}

void Canvas::stroke(const Path& path, const Paint& paint, double width, Blend blend) {
  set_paint(context_.get(), paint, blend);
  set_path(context_.get(), path);
  cairo_set_line_width(context_.get(), width);
  cairo_stroke(context_.get());
}

void Canvas::shape(const Path& path, const Paint& paint, double outline, Color outline_color) {
  // A stroke straddles its path, so it is drawn at twice the width and the fill then covers the
  // inner half: 1.5 gives a line of 3, of which 1.5 stays outside.
  if (outline > 0) stroke(path, outline_color, 2 * outline);
  fill(path, paint);
}

void Canvas::spot(Box box, Color color, Blend blend) {
  fill(ellipse(box),
       radial(box, {{0, color},
                    {0.25, color.alpha(0.82)},
                    {0.5, color.alpha(0.45)},
                    {0.75, color.alpha(0.13)},
                    {1, color.alpha(0)}}),
       blend);
}

void Canvas::draw(const Canvas& picture, Box into, double opacity, Blend blend) {
  // A scale of zero cannot be inverted and would put the context into an error state, which cairo
  // never leaves.
  if (into.w == 0 || into.h == 0) return;
  cairo_t* context = context_.get();
  const SavedState saved(context);
  cairo_translate(context, into.x, into.y);
  cairo_scale(context, into.w / picture.width_, into.h / picture.height_);
  // Padding repeats the border pixels so that the edges do not fade when scaled, but it would also
  // smear them across the whole canvas without this clip.
  set_path(context, rect(picture.box()));
  cairo_clip(context);
  cairo_set_source_surface(context, cairo_get_target(picture.context_.get()), 0, 0);
  cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
  set_blend(context, blend);
  cairo_paint_with_alpha(context, opacity);
}

void Canvas::clipped(const Path& path, const Drawing& drawing) {
  const SavedState saved(context_.get());
  set_path(context_.get(), path);
  // Cairo intersects this with the clip in force, so nested calls can only narrow it.
  cairo_clip(context_.get());
  drawing();
}

void Canvas::placed(Placement placement, const Drawing& drawing) {
  if (std::abs(placement.scale) < 1e-6) return;
  const SavedState saved(context_.get());
  // Cairo applies the latest call to a point first, hence the reverse order. At (10, 0), with
  // scale 2 and a quarter turn, the point (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
  cairo_translate(context_.get(), placement.at.x, placement.at.y);
  cairo_rotate(context_.get(), placement.angle);
  cairo_scale(context_.get(), placement.mirror ? -placement.scale : placement.scale, placement.scale);
  drawing();
}

void Canvas::fitted(Box into, Point size, const Drawing& drawing) {
  // The tighter direction decides. A 50 by 50 space in a 200 by 100 box at the origin gets scale 2
  // and starts at (50, 0).
  const double scale = std::min(into.w / size.x, into.h / size.y);
  placed({.at = into.center() - size * (scale / 2), .scale = scale}, drawing);
}

std::span<const std::uint32_t> Canvas::pixels() const {
  if (const cairo_status_t status = cairo_status(context_.get()); status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(cairo_status_to_string(status));
  }
  cairo_surface_t* surface = cairo_get_target(context_.get());
  cairo_surface_flush(surface);
  // An ARGB32 row is four bytes per pixel without padding, so rows follow each other directly. The
  // span points into the surface and must not outlive it.
  return {reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface)),
          static_cast<std::size_t>(width_) * height_};
}

std::span<std::uint32_t> Canvas::edit_pixels() {
  const auto all = pixels();
  cairo_surface_mark_dirty(cairo_get_target(context_.get()));
  return {const_cast<std::uint32_t*>(all.data()), all.size()};
}

Color Canvas::pixel(int x, int y) const {
  const std::uint32_t argb = pixels()[static_cast<std::size_t>(y) * width_ + x];
  const Color stored{argb, (argb >> 24) / 255.0};
  // Divides the premultiplied channels by the opacity: 0x80800000 reads as full red at about half
  // opacity. A clear pixel has no colour to recover.
  return stored.a == 0 ? Color{} : Color{stored.r / stored.a, stored.g / stored.a, stored.b / stored.a, stored.a};
}

}  // namespace brisolt::art
