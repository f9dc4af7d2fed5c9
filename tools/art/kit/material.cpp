/*
 * Paints shapes so that they seem to be made of a material, from its three tones and its gloss.
 * The light comes from the top left throughout, so highlights shift that way and shadows fall to
 * the lower right.
 */
#include "art/kit/material.h"

#include "art/kit/lettering.h"

namespace brisolt::art {

Paint sheen(Box box, const Material& material) {
  // A square of 100 slants the gradient by 16 to each side, a bar of 100 by 25 only by 1. The tiny
  // minimum keeps an empty box from dividing by zero.
  const auto& [light, base, dark, gloss] = material;
  // What shines has a dark horizon below its middle and reflected light under that.
  const double slant = box.shorter() * 0.16 * box.shorter() / std::max({box.w, box.h, 1e-6});
  // At a gloss of 1 the share of dark goes 0.35, 0.1, 0.8, which makes the horizon and the
  // reflection; at 0 it climbs steadily through 0.15, 0.45 and 0.8.
  return linear(box.at(0.5, 0) - Point{slant, 0}, box.at(0.5, 1) + Point{slant, 0},
                {{0, light},
                 {0.42, mix(base, light, 0.3 * gloss)},
                 {0.58, mix(base, dark, 0.15 + 0.2 * gloss)},
                 {0.8, mix(base, dark, 0.45 - 0.35 * gloss)},
                 {1, mix(base, dark, 0.8)}});
}

void emboss(Canvas& canvas, const Path& path, const Material& material, Relief relief) {
  const Box box = path.bounds();
  // A shape of 100 by 64 counts as 80, which gives an outline of about 2.1 and a depth of 2.8.
  const double size = std::sqrt(box.w * box.h);
  const double outline = relief.outline < 0 ? size * 0.026 : relief.outline;
  canvas.layer({.outline = outline, .shadow = {relief.shadow * 1.3, Point{0.45, 1} * relief.shadow}}, [&] {
    canvas.fill(path, sheen(box, material));
    canvas.bevel(path, relief.depth < 0 ? size * 0.035 : relief.depth, 0.65 + 0.45 * material.gloss);
  });
}

void wire(Canvas& canvas, const Path& path, const Material& material, double width) {
  // Each narrower stroke moves further towards the light but stays within the dark one, which
  // shows as a rim at the lower right.
  const Point sunward = Point{-0.6, -1} * width;
  canvas.stroke(path, palette::ink, width + std::min(width * 0.7, 3.5));
  canvas.stroke(path, mix(material.base, material.dark, 0.6), width);
  canvas.stroke(path.moved(sunward * 0.1), material.base, width * 0.68);
  canvas.stroke(path.moved(sunward * 0.2), material.light.alpha(0.5 + 0.4 * material.gloss), width * 0.26);
}

// The gradient's centre is shifted by 0.46 of the radius, so the far rim lies about 1.46 radii
// away, where the dark tone is reached.
void stud(Canvas& canvas, Point center, double radius, const Material& material) {
  canvas.shape(circle(center, radius),
               radial(center - Point{0.3, 0.35} * radius, radius * 1.45,
                      {{0, material.light}, {0.45, material.base}, {1, material.dark}}),
               std::min(radius * 0.22, 2.0));
  canvas.spot(Box::around(center - Point{0.33, 0.4} * radius, radius * 0.8, radius * 0.7),
              palette::white.alpha(material.gloss));
}

void emboss_text(Canvas& canvas, std::string_view text, Box box, const Material& material) {
  // The outline reaches half its breadth beyond the letters, and stays in the box with them.
  constexpr double outline = 0.26;
  // The text is laid out twice: once to learn how high the letters get, then in a box smaller by
  // half the outline. Letters 40 high need 5.2 on each side. The second height is no greater, so
  // the outline fits.
  const Path letters =
      lettering(text, box.inset(lettering(text, box, Face::sans_bold).bounds().h * outline / 2), Face::sans_bold);
  const double height = letters.bounds().h;
  canvas.stroke(letters, palette::ink, height * outline);
  canvas.fill(letters, vertical(letters.bounds(), material.light, material.base));
}

}  // namespace brisolt::art
