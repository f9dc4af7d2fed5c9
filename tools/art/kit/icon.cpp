/*
 * Paints an icon as a stack: the backing, the glyph, then an optional corner mark and label. The
 * backing decides how much room is left for the glyph and hands that box on, so the two stay in
 * proportion. Measures are shares of a box's size, so a style keeps its look when the picture's
 * size changes.
 */
#include "art/kit/icon.h"

#include "art/kit/effects.h"
#include "art/kit/glyph.h"
#include "art/kit/interface.h"

namespace brisolt::art {
namespace {

void lit_field(Canvas& canvas, const Path& field, Color color) {
  const Box box = field.bounds();
  canvas.fill(field, radial(Box::around(box.at(0.45, 0.4), box.w * 1.3, box.h * 1.3),
                            {{0, color.lighter(0.3)}, {0.5, color}, {1, color.darker(0.55)}}));
  canvas.clipped(field, [&] { rays(canvas, box.center(), box.w * 0.6, color.lighter(0.7).alpha(0.14), 16); });
  canvas.inner_shadow(field, {box.w * 0.07, {0, box.w * 0.03}, palette::black.alpha(0.55)});
}

/// Paints the backing and returns the room that it leaves for the glyph.
Box paint_backing(Canvas& canvas, Box box, const Icon& style) {
  const Box body = box.scaled(0.92);
  const Relief edge{.depth = box.w * 0.03, .outline = box.w * 0.016, .shadow = box.w * 0.015};
  switch (style.backing) {
    case Backing::none: break;
    case Backing::halo:
      rays(canvas, box.center(), box.w / 2, style.color.lighter(0.4).alpha(0.7), 16);
      canvas.spot(box, style.color);
      return box.scaled(0.72);
    case Backing::disc:
      lit_field(canvas, ellipse(body), style.color);
      ring(canvas, box.scaled(0.98), style.rim, 0.065);
      return box.scaled(0.62);
    case Backing::tile: slot(canvas, box, style.color, style.rim); return box.scaled(0.72);
    case Backing::shield:
      emboss(canvas, shield_shape(body), style.rim, edge);
      // The field painted next covers the inner half of this stroke, so the stroke has to come
      // first.
      canvas.stroke(shield_shape(body.scaled(0.85)), palette::ink, box.w * 0.02);
      lit_field(canvas, shield_shape(body.scaled(0.85)), style.color);
      return box.scaled(0.5).moved({0, -box.h * 0.02});
    case Backing::seal:
      emboss(canvas, star(box.center(), 16, body.w / 2, body.w * 0.43), style.rim, edge);
      canvas.stroke(ellipse(body.scaled(0.76)), palette::ink, box.w * 0.02);
      lit_field(canvas, ellipse(body.scaled(0.76)), style.color);
      return box.scaled(0.52);
  }
  // Reached when there is no backing. The shift up and left makes room for the glyph's shadow: in
  // a box 100 wide the glyph gets 84, moved by (-0.6, -1.4), and its shadow is offset by about (1,
  // 2.5) the other way.
  return box.scaled(0.84).moved(Point{-0.006, -0.014} * box.w);
}

void paint_glyph(Canvas& canvas, const std::string& name, Box box, const Material& material) {
  const Path shape = glyph(name, box);
  // The grooves between a glyph's pieces get a dark tone of its material, so that it reads as one solid thing.
  canvas.layer({.outline = box.w * 0.018, .shadow = {box.w * 0.035, Point{0.012, 0.03} * box.w}}, [&] {
    // The stroke goes under the fill, so what stays visible is its outer half, which closes the
    // narrow gaps between pieces.
    canvas.stroke(shape, material.dark.darker(0.5), box.w * 0.03);
    canvas.fill(shape, sheen(box, material));
    canvas.clipped(shape, [&] { canvas.spot(box.part(-0.05, -0.1, 0.75, 0.7), material.light.alpha(0.45)); });
    canvas.bevel(shape, box.w * 0.035, 0.7 + 0.4 * material.gloss);
  });
}

}  // namespace

void icon(Canvas& canvas, Box box, const Icon& style) {
  const Box square = box.square();
  // The backing is painted while the arguments are evaluated, so it is there before the glyph goes
  // on.
  paint_glyph(canvas, style.glyph, paint_backing(canvas, square, style), style.material);
  if (!style.mark.empty()) paint_glyph(canvas, style.mark, square.part(0.56, 0.55, 0.39, 0.39), style.mark_material);
  if (!style.label.empty()) emboss_text(canvas, style.label, square.part(0.12, 0.73, 0.76, 0.21), material::ivory);
}

void declare_icon(Catalogue& catalogue, const std::string& name, int size, const Icon& style) {
  // Captures by value, so that the painter can still run when the references passed in here are
  // gone.
  catalogue.picture(name, size, size, [=](Canvas& canvas) { icon(canvas, canvas.box(), style); });
}

}  // namespace brisolt::art
