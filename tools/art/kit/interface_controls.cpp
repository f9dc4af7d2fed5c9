// Buttons, tabs, bars, rings and signs.

#include "art/kit/glyph.h"
#include "art/kit/interface.h"
#include "engine/widgets/button_face.h"

namespace brisolt::art {
namespace {

/// The coloured, domed face of a button, without its rim.
void dome(Canvas& canvas, Box box, double radius, Color color, bool pressed) {
  const Path outline = rounded(box, radius);
  // All depths and offsets below are hundredths of the shorter side, so the look scales with the
  // button: on a face 80 high the gloss lies 7.2 in from the edge.
  const double unit = box.shorter() / 100;
  if (pressed) {
    // Dark at the top and nearly full colour at the bottom, the reverse of the raised face, so
    // that it reads as a hollow. Returning here skips grain and gloss.
    canvas.fill(outline, vertical(box, color.darker(0.36), color.darker(0.08)));
    canvas.inner_shadow(outline, {14 * unit, {0, 7 * unit}, palette::black.alpha(0.55)});
    return;
  }
  canvas.fill(outline, vertical(box, {{0, color.lighter(0.28)}, {0.5, color}, {1, color.darker(0.3)}}));
  canvas.grain(outline, 0.014);
  canvas.inner_shadow(outline, {13 * unit, {0, -4 * unit}, color.darker(0.7).alpha(0.65)});
  const Box gloss = box.inset(9 * unit).part(0, 0, 1, 0.48);
  // The radius shrinks by as much as the inset, which keeps the gloss concentric with the outline.
  // The radius must therefore exceed 9 units; the smallest that a button passes is 22.
  canvas.clipped(rounded(box.inset(9 * unit), radius - 9 * unit), [&] {
    canvas.fill(rect(gloss), vertical(gloss, palette::white.alpha(0.3), palette::white.alpha(0.02)));
  });
}

/// Where a button's body lies in its box, and how round it is.
struct Body {
  Box box;
  double radius;
  // The scale from button_face::unit for rim, shadow and travel, not the hundredth of the face
  // that dome() works out for itself.
  double unit;
};
Body button_body(Box box, double roundness, bool pressed) {
  const double unit = button_face::unit(box.w, box.h);
  // The inset leaves room for the shadow. A raised body sits 1.5 units high and a pressed one 1
  // unit low, so with a unit of 2 it travels 5 downwards.
  const Box body = box.inset(button_face::shadow_units * unit).moved({0, pressed ? unit : -1.5 * unit});
  return {body, body.shorter() * roundness, unit};
}

void rimmed_button(Canvas& canvas, Box box, double roundness, double glyph_share, const Button& style) {
  const auto [body, radius, unit] = button_body(box, roundness, style.pressed);
  // Must come first, as the body covers most of it. The offset of 3.5 undoes the lift of 1.5 and
  // leaves the shadow 2 units below the middle position.
  if (!style.pressed) canvas.soft(rounded(body.moved({0, 3.5 * unit}), radius), {0x140c18, 0.6}, 2.5 * unit);
  dome(canvas, body, radius, style.color, style.pressed);
  rim(canvas, body, radius, button_face::rim_units * unit, style.rim);
  if (style.glyph.empty()) return;
  emboss(canvas, glyph(style.glyph, body.square().scaled(glyph_share)), style.glyph_material, {.shadow = 2 * unit});
}

}  // namespace

void button(Canvas& canvas, Box box, const Button& style) { rimmed_button(canvas, box, 0.22, 0.64, style); }

// Together with button_rim() this draws a raised button in two steps, so that something can go
// between face and rim. Both use the roundness 0.22 of button(); change it in all of them or the
// edges part.
void button_face(Canvas& canvas, Box box, Color color) {
  const auto [body, radius, unit] = button_body(box, 0.22, false);
  canvas.soft(rounded(body.moved({0, 3.5 * unit}), radius), {0x140c18, 0.6}, 2.5 * unit);
  dome(canvas, body, radius, color, false);
}

void button_rim(Canvas& canvas, Box box, const Material& material) {
  const auto [body, radius, unit] = button_body(box, 0.22, false);
  rim(canvas, body, radius, button_face::rim_units * unit, material);
}

// Measured on the raised body, so the label box does not follow a pressed button down.
Box button_label_box(Box box) {
  const auto [width, height] = button_face::label_room(box.w, box.h);
  return Box::around(button_body(box, 0.22, false).box.center(), width, height);
}

void round_button(Canvas& canvas, Box box, const Button& style) {
  // Squaring the box first makes the roundness of 0.5 a full circle instead of a capsule.
  rimmed_button(canvas, box.square(), 0.5, 0.6, style);
}

void declare_button(Catalogue& catalogue, const std::string& name, const std::string& pressed_name, int width,
                    int height, const Button& style) {
  Button pressed = style;
  pressed.pressed = true;
  // The style is captured by copy, so the picture does not rely on the caller's object still
  // existing when it is drawn.
  catalogue.picture(name, width, height, [=](Canvas& canvas) { button(canvas, canvas.box(), style); });
  catalogue.picture(pressed_name, width, height, [=](Canvas& canvas) { button(canvas, canvas.box(), pressed); });
}

void tab(Canvas& canvas, Box box, bool active, Color color, Color other) {
  const double radius = box.shorter() * 0.24;
  const double top = active ? 2 : box.h * 0.1;
  // Reaches below the box by at least a radius, so the clip cuts off the lower corners and rim and
  // the tab stands open at its foot. With a height of 50 and a radius of 12, an inactive body runs
  // from 5 to 67 and its lower rounding starts at 55.
  const Box body{box.x + 2, box.y + top, box.w - 4, box.h + radius};
  canvas.clipped(rect(box), [&] {
    // A fully transparent `other` means that no colour was chosen.
    dome(canvas, body, radius, active ? color : other.a > 0 ? other : face::slate.darker(0.35), false);
    rim(canvas, body, radius, box.shorter() * 0.055, active ? material::trim : material::iron);
    const Color foot = active ? Color{0xffd070, 0.4} : palette::black.alpha(0.45);
    // Blending atop tints only what is already painted, so the clear corners beside the rounded
    // top stay clear.
    canvas.fill(rect(box), vertical(box, {{0.6, foot.alpha(0)}, {1, foot}}), Blend::atop);
  });
}

void declare_tabs(Catalogue& catalogue, const std::string& chosen, const std::string& other, int width, int height,
                  const Tabs& style) {
  for (const bool active : {true, false}) {
    catalogue.picture(active ? chosen : other, width, height, [=](Canvas& canvas) {
      tab(canvas, canvas.box().inset(style.margin_x, style.margin_y), active, style.color, style.other);
    });
  }
}

void bar_track(Canvas& canvas, Box box) {
  const Box body = box.inset(1.5);
  well(canvas, body, 0x1a1e2a, body.h * 0.35);
  rim(canvas, body, body.h * 0.35, std::max(2.0, body.h * 0.08));
}

void bar_fill(Canvas& canvas, Box box, Color color) { dome(canvas, box, box.h * 0.28, color, false); }

void time_plate(Canvas& canvas, Box box, Color fill) {
  bar_track(canvas, box);
  // A transparent fill leaves the track empty. The 1.5 matches the inset of bar_track(), and the
  // rest keeps the track's rim in view.
  if (fill.a > 0) bar_fill(canvas, box.inset(box.h * 0.05 + 1.5, box.h * 0.05 + 1.5), fill);
}

void ring(Canvas& canvas, Box box, const Material& material, double thickness) {
  const Box body = box.square().inset(2);
  rim(canvas, body, body.w / 2, body.w * thickness, material);
}

void badge(Canvas& canvas, Box box, Color color, const Material& edge) {
  round_button(canvas, box, {.color = color, .rim = edge});
}

// The path is turned before it is fitted, so the box holds the sign as it finally lies.
Path arrow_sign(Box box, double angle) { return svg("M0 32H48V6L100 50L48 94V68H0Z").rotated(angle).fitted(box); }

Path chevron_sign(Box box, double angle) { return svg("M0 0L66 50L0 100L20 50Z").rotated(angle).fitted(box); }

Path tick_sign(Box box) { return svg("M0 52L16 36L37 58Q58 22 88 0L100 14Q62 48 40 94Z").fitted(box); }

Path cross_sign(Box box) { return plus_sign(box).rotated(pi / 4).fitted(box); }

Path plus_sign(Box box) { return svg("M37 0H63V37H100V63H63V100H37V63H0V37H37Z").fitted(box); }

Path shield_shape(Box box) {
  return svg("M44 0C56 8 72 11 88 11C90 56 78 84 44 102C10 84-2 56 0 11C16 11 32 8 44 0Z").fitted(box);
}

}  // namespace brisolt::art
