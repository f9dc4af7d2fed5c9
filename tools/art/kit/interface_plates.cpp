// Frames, panels and banners.

#include "art/kit/interface.h"

namespace brisolt::art {
namespace {

// Width and height are the full diagonals.
Path lozenge(Point center, double width, double height) {
  const Box box = Box::around(center, width, height);
  return polygon({box.at(0.5, 0), box.at(1, 0.5), box.at(0.5, 1), box.at(0, 0.5)});
}

/// Half of a top-left ornament, 100 units large; the other half is its mirror image across the diagonal.
Path scrollwork() {
  return svg(
      "M0 0H62C74 0 86 3 100 9C88 9 80 11 74 16C78 25 72 35 62 35C54 35 50 28 53 23C55 27 60 28 63 25"
      "C66 21 62 15 54 15C44 15 38 20 36 28C42 33 46 41 48 48L0 0Z");
}

void roller(Canvas& canvas, Box box) {
  const double knob = box.h * 0.42;
  wire(canvas, segment(box.at(0, 0.5) + Point{knob, 0}, box.at(1, 0.5) - Point{knob, 0}), material::wood, box.h * 0.45);
  // Set in by their own size plus 2, which keeps the knobs inside the box.
  for (const double x : {box.x + knob + 2, box.right() - knob - 2}) stud(canvas, {x, box.center().y}, knob);
  const Box roll = box.inset(box.h * 0.95, 2);
  const Color paper = palette::parchment;
  canvas.shape(rounded(roll, box.h * 0.2),
               vertical(roll, {{0, paper.darker(0.1)}, {0.3, paper.lighter(0.6)}, {1, mix(paper, 0x7a4a20, 0.65)}}));
}

/// The left end of a ribbon whose middle part is `cloth`.
void ribbon_tail(Canvas& canvas, Box box, Box cloth, Color color) {
  // Lowers the tail by as much as the box reaches below the cloth, so both are equally tall: in a
  // box of 100 with a cloth of 86 the tail runs from 14 to 100.
  const double top = cloth.y + (box.bottom() - cloth.bottom());
  // The tail continues behind the cloth, which is painted later and hides the overlap.
  const double fold = cloth.x + box.h * 0.35;
  const Path tail = polygon({{box.x, top},
                             {fold, top},
                             {fold, box.bottom()},
                             {box.x, box.bottom()},
                             {box.x + box.h * 0.3, (top + box.bottom()) / 2}});
  canvas.shape(tail, horizontal(tail.bounds(), color.darker(0.1), color.darker(0.5)));
  // The dark underside that joins the cloth's lower corner to the tail; it shows only because the
  // tail hangs lower than the cloth.
  canvas.shape(polygon({cloth.at(0, 1), {fold, cloth.bottom()}, {fold, box.bottom()}}), color.darker(0.7), 1);
}

}  // namespace

// The band grows inwards from the edge of `box`, and each inner radius shrinks with its inset so
// that the band stays equally wide round the corners.
void rim(Canvas& canvas, Box box, double radius, double width, const Material& material) {
  const Path middle = rounded(box.inset(width / 2), radius - width / 2);
  const Path metal = rounded(box, radius).with_hole(rounded(box.inset(width), radius - width));
  // Painted before the metal, which covers all but a thin line on either side. A width of 4 adds
  // 2.8, or 1.4 a side; from a width of 5 the addition stays at 3.5.
  canvas.stroke(middle, palette::ink, width + std::min(width * 0.7, 3.5));
  canvas.fill(metal, linear(box.at(0.3, 0), box.at(0.7, 1),
                            {{0, mix(material.base, material.light, 0.5)},
                             {0.35, material.base},
                             {0.55, mix(material.base, material.dark, 0.4)},
                             {0.75, material.base},
                             {1, mix(material.base, material.dark, 0.5)}}));
  canvas.bevel(metal, width * 0.45);
}

void corner_ornaments(Canvas& canvas, Box box, double size, const Material& material) {
  const Path half = scrollwork().scaled(size / 100);
  // Swapping x and y mirrors the half across the diagonal.
  const Path other_half = half.mapped([](Point p) { return Point{p.y, p.x}; });
  for (const Point corner : {Point{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
    // Turns the one top-left drawing to face each corner: {1, 0} gives {-1, 1}, which flips it
    // left to right only.
    const Point inward{1 - 2 * corner.x, 1 - 2 * corner.y};
    const Point at = box.at(corner.x, corner.y);
    emboss(canvas, Path(half).add(other_half).stretched(inward).moved(at), material,
           {.depth = size * 0.06, .outline = std::min(size * 0.035, 2.0), .shadow = size * 0.03});
    // Smaller ornaments go without a stone.
    if (size >= 40) stud(canvas, at + inward * (size * 0.19), size * 0.095, material::ruby);
  }
}

void frame(Canvas& canvas, Box box, double width, const Material& material) {
  const Box opening = box.inset(width);
  const Path border = rounded(box, width * 0.3).with_hole(rect(opening));
  // Falls on whatever is already in the opening, which is not filled here, so the content must be
  // drawn before the frame.
  canvas.inner_shadow(rect(opening), {width * 0.7, {0, width * 0.15}, {0x0c0810, 0.6}});
  cover(canvas, border, Surface::slate, palette::slate.darker(0.15));
  rim(canvas, box.inset(1), width * 0.3, width * 0.22, material);
  // Begins 0.3 widths outside the opening and is as wide, so its inner edge meets the opening
  // exactly.
  rim(canvas, opening.inset(-width * 0.3), width * 0.2, width * 0.3, material);
  // At most 0.3 of the shorter side, so two ornaments on one side leave a gap between them.
  corner_ornaments(canvas, box.inset(2), std::min(width * 4.2, box.shorter() * 0.3), material);
}

void plate(Canvas& canvas, Box box, const Plate& style) {
  // Leaves room for the outline, which sticks out 1.5, and for the shadow below.
  const Box body = box.inset(3).moved({0, -1});
  const Path outline = rounded(body, style.radius);
  canvas.soft(outline.moved({0, 2}), palette::shade, 2);
  canvas.stroke(outline, palette::ink, 3);
  cover(canvas, outline, style.surface, style.color);
  if (style.rim_width > 0) {
    canvas.inner_shadow(outline, {style.rim_width * 2.2, {0, 2}, {0x140c18, 0.55}});
    rim(canvas, body, style.radius, style.rim_width, style.rim);
  } else {
    // Without a rim the plate gets its edge from a bevel instead.
    canvas.bevel(outline, 3, 0.5);
  }
  // The ornaments take the rim's material even when the rim width is zero. A shorter side of 200
  // gives a size of 60, and from 240 on it stays at 72.
  if (style.ornate) corner_ornaments(canvas, body, std::min(box.shorter() * 0.3, 72.0), style.rim);
}

void parchment_sheet(Canvas& canvas, Box box, Color color) {
  // Moved up and left to make room for the shadow, which falls down and right.
  const Path sheet = torn(box.inset(5).moved({-1, -2}), std::min(box.shorter() * 0.03, 5.0));
  canvas.soft(sheet.moved({1, 3}), palette::shade, 3);
  canvas.stroke(sheet, Color{0x5a3818}, 2.5);
  cover(canvas, sheet, Surface::parchment, color);
}

void scroll(Canvas& canvas, Box box) {
  const double thickness = std::min(box.shorter() * 0.14, 46.0);
  // Reaches under both rollers, which are drawn afterwards and hide its ends. With a thickness of
  // 28 the inset is 8.4, so the sheet's edge disappears well before the roller ends.
  parchment_sheet(canvas, box.inset(thickness, thickness * 0.3));
  roller(canvas, {box.x, box.y, box.w, thickness});
  roller(canvas, {box.x, box.bottom() - thickness, box.w, thickness});
}

void well(Canvas& canvas, Box box, Color color, double radius) {
  const Path hollow = rounded(box.inset(2), radius);
  // Dark above and light below, like the lit lip of a hollow. The fill that follows covers most of
  // the inner half of this stroke.
  canvas.stroke(hollow.moved({0, 0.6}), vertical(box, palette::ink.alpha(0.5), palette::trim.alpha(0.55)), 2.4);
  canvas.fill(hollow, color);
  canvas.inner_shadow(hollow, {5, {1, 3}, palette::black.alpha(0.5)});
}

void slot(Canvas& canvas, Box box, Color light, const Material& edge) {
  const double unit = box.shorter() / 100;
  const Box body = box.inset(2 * unit);
  const Path cell = rounded(body, 9 * unit);
  canvas.fill(cell,
              radial(body.scaled(1.4), {{0, light.lighter(0.18)}, {0.45, light.darker(0.2)}, {1, light.darker(0.7)}}));
  canvas.grain(cell, 0.02);
  canvas.inner_shadow(cell, {9 * unit, {0, 2 * unit}, palette::black.alpha(0.6)});
  rim(canvas, body, 9 * unit, 4 * unit, edge);
}

void band(Canvas& canvas, Box box, Color color) {
  // Fades to a transparent version of the same tone, so the ends do not shift in colour.
  const auto fading = [&](Color tone) {
    return horizontal(box, {{0, tone.alpha(0)}, {0.08, tone}, {0.92, tone}, {1, tone.alpha(0)}});
  };
  canvas.fill(rect(box.inset(0, 2)), fading(color));
  canvas.fill(rect(box.inset(0, 2).part(0, 0, 1, 0.5)), fading(palette::white.alpha(0.035)));
  // Both lines are 2 high and stay 1 away from the edge.
  for (const double y : {box.y + 1, box.bottom() - 3}) canvas.fill(rect({box.x, y, box.w, 2}), fading(palette::trim));
}

void ribbon(Canvas& canvas, Box box, Color color) {
  const Box whole = box.inset(3);
  const Box cloth{whole.x + whole.h * 0.55, whole.y, whole.w - whole.h * 1.1, whole.h * 0.86};
  ribbon_tail(canvas, whole, cloth, color);
  // Mirroring about x = 0 and then moving by twice the centre maps x to 2 * centre - x: with the
  // centre at 200, the tail's end at 3 lands at 397. This works because `whole` shares the centre
  // of `box`.
  canvas.placed({.at = {2 * box.center().x, 0}, .mirror = true}, [&] { ribbon_tail(canvas, whole, cloth, color); });
  // Has to follow the tails to cover where they run behind it.
  canvas.shape(rounded(cloth, 2), vertical(cloth, {{0, color.lighter(0.18)}, {0.4, color}, {1, color.darker(0.3)}}));
  const Color crease = palette::black.alpha(0.3);
  canvas.fill(rect(cloth),
              horizontal(cloth, {{0, crease}, {0.1, crease.alpha(0)}, {0.9, crease.alpha(0)}, {1, crease}}));
  canvas.grain(rect(cloth), 0.025);
  // The lower line ends at 0.92, so both keep 0.08 of the height free.
  for (const double v : {0.08, 0.885}) canvas.fill(rect(cloth.part(0, v, 1, 0.035)), palette::trim);
}

void separator(Canvas& canvas, Box box, const Material& material) {
  const double height = std::min(box.h, 44.0);
  const Point center = box.center();
  const Relief relief{.depth = height * 0.1, .outline = height * 0.045, .shadow = height * 0.04};
  emboss(canvas, rounded(Box::around(center, box.w - 4, height * 0.24), height), material, relief);
  for (const double side : {-1, 1}) {
    emboss(canvas, lozenge(center + Point{side * height * 1.1, 0}, height * 1.3, height * 0.5), material, relief);
  }
  // Comes after the side lozenges because it overlaps them: it reaches 0.8 heights from the centre
  // and they begin at 0.45.
  emboss(canvas, lozenge(center, height * 1.6, height * 0.85), material, relief);
  stud(canvas, center, height * 0.18, material::ruby);
}

}  // namespace brisolt::art
