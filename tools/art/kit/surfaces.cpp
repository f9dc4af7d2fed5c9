/*
 * Fills a path with a painted material. `cover` clips to the path and then hands over to one
 * painter per material, several of which flood the canvas or paint past the path and so rely on
 * that clip. A base colour with zero opacity stands for the material's usual one. `backdrop`
 * covers the whole canvas and darkens its edges, and `torn` makes a ragged outline.
 */
#include "art/kit/surfaces.h"

#include "art/kit/random.h"

namespace brisolt::art {
namespace {

void slate(Canvas& canvas, const Path& path, Color color) {
  canvas.fill(vertical(path.bounds(), mix(color, color.lighter(0.1), 0.9), color.darker(0.22)));
  canvas.grain(path, 0.018, {70, 28});
  canvas.grain(path, 0.014, {2, 2});
}

void parchment(Canvas& canvas, const Path& path, Color color) {
  const Color stain = mix(color, Color{0xb07c3c}, 0.4);
  canvas.shade(path, [&](Point at) {
    return mix(color.lighter(0.35), stain, 0.55 * smoothstep(0.3, 1, noise(at / 130, {.octaves = 4})));
  });
  canvas.grain(path, 0.018, {5, 1.8});
  // The edge stain reaches in by 12% of the shorter side, but at most 34: a side of 200 gives 24.
  canvas.inner_shadow(path, {std::min(path.bounds().shorter() * 0.12, 34.0), {}, {0x9a5f24, 0.55}});
}

void planks(Canvas& canvas, const Path& path, Color color) {
  const Box box = path.bounds();
  // Planks are about 70 high: a box of 200 gets 3. Below a height of 35 rounding gives none, so
  // `max` keeps one.
  const int count = std::max(1, static_cast<int>(std::lround(box.h / 70)));
  Random random(count);
  for (int i = 0; i < count; ++i) {
    const Box plank = box.part(0, 1.0 * i / count, 1, 1.0 / count);
    const Color tone = color.darker(random.between(0, 0.16));
    canvas.fill(rect(plank.inset(-1)), vertical(plank, tone.lighter(0.07), tone.darker(0.14)));
    canvas.grain(rect(plank), 0.09, {150, 3.5}, i);
    // The seam lies on a plank's upper edge, so the topmost has none.
    if (i == 0) continue;
    canvas.fill(rect({plank.x, plank.y - 2, plank.w, 3}), color.darker(0.75));
    canvas.fill(rect({plank.x, plank.y + 1, plank.w, 1.5}), color.lighter(0.3).alpha(0.5));
  }
}

void masonry(Canvas& canvas, const Path& path, Color color) {
  constexpr double course = 62;
  const Box box = path.bounds();
  Random random(7);
  canvas.fill(color.darker(0.55));
  for (double y = box.y; y < box.bottom(); y += course) {
    // A random start to the left keeps the upright joints from lining up between courses. `x` then
    // moves on by the width of the block just drawn.
    for (double x = box.x - random.between(0, 90); x < box.right();) {
      const Box block{x, y, random.between(90, 170), course};
      const Color tone = color.darker(random.between(0, 0.2));
      canvas.fill(rounded(block.inset(2), 7), tone.lighter(0.14));
      // Smaller and shifted, so the lighter block beneath shows as a rim along the top and left.
      canvas.fill(rounded(block.inset(3).moved({1, 1.5}), 7), lit(block, tone, 0.08));
      x = block.right();
    }
  }
  canvas.grain(path, 0.04, {9, 7});
}

void damask(Canvas& canvas, const Path& path, Color color) {
  constexpr Point cell{96, 132};
  const Path lily =
      svg("M0-26C9-15 8-5 2 6C8-6 22-8 21 3C20 10 13 10 12 7C9 5 5 8 4 11H8V14H3C4 19 3 22 0 27"
          "C-3 22-4 19-3 14H-8V11H-4C-5 8-9 5-12 7C-13 10-20 10-21 3C-22-8-8-6-2 6C-8-5-9-15 0-26Z");
  const Path lozenge = polygon({{0, -cell.y / 2}, {cell.x / 2, 0}, {0, cell.y / 2}, {-cell.x / 2, 0}});
  const Box box = path.bounds();
  canvas.fill(vertical(box, color, color.darker(0.2)));
  // Columns count out from the centre to keep the pattern symmetrical: a width of 400 gives 3 on
  // either side of the middle one, 7 in all.
  const int columns = static_cast<int>(box.w / cell.x / 2) + 1;
  for (double y = box.y; y < box.bottom() + cell.y; y += cell.y) {
    for (int column = -columns; column <= columns; ++column) {
      const Point at{box.center().x + column * cell.x, y};
      canvas.stroke(lozenge.moved(at), palette::black.alpha(0.08), 2);
      canvas.fill(lily.moved(at), color.lighter(0.6).alpha(0.06));
    }
  }
  canvas.grain(path, 0.016, {2, 2});
}

void leather(Canvas& canvas, const Path& path, Color color) {
  canvas.fill(lit(path.bounds(), color, 0.14));
  canvas.grain(path, 0.035, {40, 40});
  canvas.grain(path, 0.04, {3, 3}, 1);
}

}  // namespace

void cover(Canvas& canvas, const Path& path, Surface surface) { cover(canvas, path, surface, {}); }

void cover(Canvas& canvas, const Path& path, Surface surface, Color color) {
  const auto own = [&](Color usual) { return color.a > 0 ? color : usual; };
  canvas.clipped(path, [&] {
    switch (surface) {
      case Surface::slate: return slate(canvas, path, own(palette::slate));
      case Surface::parchment: return parchment(canvas, path, own(palette::parchment));
      case Surface::planks: return planks(canvas, path, own(palette::dark_wood));
      case Surface::masonry: return masonry(canvas, path, own(palette::slate_light));
      case Surface::damask: return damask(canvas, path, own(palette::slate));
      case Surface::leather: return leather(canvas, path, own(0x6a3a26));
    }
  });
}

void vignette(Canvas& canvas, Box box, double strength) {
  const Color dark = 0x0c0a14;
  // The ellipse is larger than the box, so that the corners, at about 0.98 of its radius, get
  // nearly full strength, while the middle stays clear up to 0.4.
  canvas.fill(rect(box), radial(box.scaled(1.45), {{0.4, dark.alpha(0)}, {1, dark.alpha(strength)}}), Blend::atop);
}

void backdrop(Canvas& canvas, Surface surface, Color color) {
  const Box box = canvas.box();
  cover(canvas, rect(box), surface, color);
  canvas.spot(box.part(-0.2, -0.35, 1.3, 1.1), {0xffe8c0, 0.1});
  vignette(canvas, box, surface == Surface::parchment ? 0.12 : 0.55);
}

Path torn(Box box, double roughness) {
  constexpr double stride = 7;
  const Point corners[] = {box.at(0, 0), box.at(1, 0), box.at(1, 1), box.at(0, 1), box.at(0, 0)};
  Path path;
  for (int side = 0; side < 4; ++side) {
    const Point along = corners[side + 1] - corners[side];
    const Point inward = Point{-along.y, along.x} / along.length();
    // Starts and stops short of the corners, which blunts them.
    for (double gone = stride; gone < along.length() - stride / 2; gone += stride) {
      const Point at = corners[side] + along * (gone / along.length());
      // Squaring the noise makes deep bites rare: 0.5 cuts 0.6 of `roughness`, and 1 would cut
      // 2.4. The noise follows position, so the same box tears the same way.
      path.line(at + inward * (2.4 * roughness * std::pow(noise(at / 34, {.octaves = 3}), 2)));
    }
  }
  return path.close();
}

}  // namespace brisolt::art
