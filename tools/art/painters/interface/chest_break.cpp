// The lock-picking game: the inside of a chest's lock, seen from the front.

#include <cmath>

#include "art/kit/effects.h"
#include "art/kit/interface.h"
#include "art/kit/surfaces.h"
#include "art/kit/treasures.h"

namespace brisolt::art {
namespace {

// Shared by the larger parts so that their outlines match; the lock's body takes 3, the needle and
// the pick's tip 1.5.
constexpr double line = 2;
// Ends in a slash because the picture names are appended to it directly.
const std::string folder = "interface/chest_break/";

/// A toothed wheel, as large as fits in the box.
Path gear(Box box, int teeth) {
  const Point centre = box.center();
  const double outer = box.shorter() * 0.5;
  const double inner = outer * 0.8;
  std::vector<Point> corners;
  // Four corners make a tooth, each a quarter of its pitch apart: two on the outer radius, then
  // two on the inner. With 8 teeth that is 32 corners, 11.25 degrees apart, and the flanks slant
  // because each spans one step.
  for (int i = 0; i < teeth * 4; ++i) {
    const double angle = i * pi / (teeth * 2);
    const double radius = (i % 4 < 2) ? outer : inner;
    corners.push_back(centre + polar(angle, radius));
  }
  return polygon(corners).with_hole(circle(centre, outer * 0.28));
}

void background(Canvas& canvas) {
  const Box box = canvas.box();
  // The planks must fill the whole box, since the picture is saved as a JPEG, which has no
  // transparency.
  cover(canvas, rect(box), Surface::planks, 0x5a3a20);
  for (const double v : {0.18, 0.55, 0.92}) {
    const Box band{0, box.h * v - 30, box.w, 60};
    emboss(canvas, rect(band), material::iron, {.depth = 6, .outline = line});
    // The half step centres each stud in its ninth of the band: at a width of 1080 they stand at x
    // = 60, 180 and so on to 1020.
    for (int i = 0; i < 9; ++i) stud(canvas, band.at((i + 0.5) / 9, 0.5), 9, material::iron);
  }
  vignette(canvas, box, 0.8);
}

/// A riveted iron plate that hides the pins' secrets until the pick passes.
void cover_tile(Canvas& canvas) {
  const Box box = canvas.box().inset(8);
  emboss(canvas, rounded(box, 16), material::iron, {.depth = 8, .outline = line});
  // The same outline as the plate's, so that the grain ends at its edge.
  canvas.grain(rounded(box, 16), 0.25);
  for (const double u : {0.15, 0.85})
    for (const double v : {0.15, 0.85}) stud(canvas, box.at(u, v), 8, material::iron);
}

/// The tile turned over: as many red marks as dead ends lie at its corners, green when there are none.
void hint(Canvas& canvas, int count) {
  const Box box = canvas.box().inset(10);
  canvas.fill(rounded(box, 18), Color(0x140c0a, 0.78));
  if (count == 0) {
    stud(canvas, box.center(), 20, material::emerald);
    return;
  }
  for (int i = 0; i < count; ++i) {
    // Starts at the top and divides the turn evenly: two marks stand one above the other, three
    // form a triangle with its point up. A count of zero has already returned.
    const double angle = -pi / 2 + i * 2 * pi / count;
    // A lone mark goes to the middle; the circle would put it off centre, at the top.
    const Point at = count == 1 ? box.center() : box.center() + polar(angle, box.w * 0.22);
    glow(canvas, at, 34, Color(0xff4020, 0.45));
    stud(canvas, at, 17, material::ruby);
  }
}

void side(Canvas& canvas) {
  const Box box = canvas.box().inset(14, 6);
  emboss(canvas, rounded(box, 20), material::bronze, {.depth = 10, .outline = line});
  for (int i = 0; i < 8; ++i) stud(canvas, box.at(0.5, (i + 0.5) / 8), 11, material::gold);
}

void entry(Canvas& canvas) {
  const Box box = canvas.box();
  emboss(canvas, circle(box.center(), box.w * 0.44), material::bronze, {.depth = 8, .outline = line});
  // The keyhole is drawn in pixels around (60, 62), and the shift brings that point to the centre
  // of the box. It does not scale with the picture.
  canvas.shape(svg("M60 30C72 30 78 40 78 50C78 58 73 64 68 66L74 94H46L52 66C47 64 42 58 42 50C42 40 48 30 60 30Z")
                   .moved({box.w / 2 - 60, box.h / 2 - 62}),
               Color(0x140a06), line);
}

void lock_body(Canvas& canvas) {
  const Box box = canvas.box();
  // In pixels of the 800 by 420 picture, with the flat lower edge on the picture's bottom; another
  // size needs another path.
  const Path body = svg("M40 420V160Q40 40 160 40H640Q760 40 760 160V420Z");
  emboss(canvas, body, material::iron, {.depth = 14, .outline = 3});
  canvas.grain(body, 0.2);
  emboss(canvas, rounded(box.part(0.2, 0.25, 0.6, 0.55), 40), material::bronze, {.depth = 10, .outline = line});
  for (const double u : {0.09, 0.91})
    for (const double v : {0.35, 0.8}) stud(canvas, box.at(u, v), 14, material::gold);
  glow(canvas, box.at(0.5, 0.55), 120, Color(0x000000, 0.5));
}

void finger(Canvas& canvas) {
  const Box box = canvas.box();
  emboss(canvas, rounded(box.inset(8, 16), 20), material::gold, {.depth = 8, .outline = line});
  stud(canvas, box.at(0.2, 0.5), 12, material::iron);
}

void dial(Canvas& canvas) {
  const Box box = canvas.box();
  const Point centre = box.center();
  emboss(canvas, circle(centre, box.w * 0.46), material::bronze, {.depth = 8, .outline = line});
  canvas.fill(circle(centre, box.w * 0.38), palette::parchment);
  // Green where the lock gives easily, red where it hardly does; the needle sweeps from left over the top.
  constexpr Color zones[] = {0x5cb848, 0xe8c840, 0xe88030, 0xd03028};
  for (int i = 0; i < 4; ++i) {
    // Each zone takes an eighth of a turn, from the left at pi over the top to the right at 2 pi.
    const double from = pi + i * pi / 4;
    // Starting at the hub makes the polygon a wedge. Twelve steps of pi / 48 add up to pi / 4, so
    // a zone ends exactly where the next begins.
    std::vector<Point> arc{centre};
    for (int k = 0; k <= 12; ++k) arc.push_back(centre + polar(from + k * pi / 48, box.w * 0.34));
    canvas.fill(polygon(arc), zones[i]);
  }
  // Painted after the wedges to cut them down to a ring, from 0.2 to 0.34 of the width: 48 to 81.6
  // pixels at 240.
  canvas.fill(circle(centre, box.w * 0.2), palette::parchment);
  stud(canvas, centre, box.w * 0.07, material::iron);
}

void needle(Canvas& canvas) {
  const Box box = canvas.box();
  emboss(canvas, svg("M20 4L30 150H10Z"), material::iron, {.depth = 3, .outline = 1.5});
  (void)box;
}

void pick(Canvas& canvas) {
  const Box box = canvas.box();
  // The rod comes first because the tip and the handle cover its ends: it runs down to 0.62 of the
  // height, and the handle begins at 0.6.
  wire(canvas, segment(box.at(0.5, 0.05), box.at(0.5, 0.62)), material::silver, 10);
  emboss(canvas, svg("M18 16L30 2L42 16Z"), material::silver, {.outline = 1.5});
  emboss(canvas, rounded(box.part(0.12, 0.6, 0.76, 0.38), 16), material::wood, {.depth = 6, .outline = line});
  for (const double v : {0.7, 0.8, 0.9}) wire(canvas, segment(box.at(0.14, v), box.at(0.86, v)), material::gold, 3);
}

}  // namespace

void declare_interface_chest_break(Catalogue& catalogue) {
  catalogue.picture(folder + "bg.jpg", 1080, 1920, background);
  // A pin is 0.18 of the screen wide apart from the next; a tile is as large.
  catalogue.picture(folder + "sheet_new.png", 200, 200, cover_tile);
  for (int count = 0; count <= 3; ++count) {
    // The number in the name is the count of red marks, so around0 is the green one.
    catalogue.picture(folder + "around" + std::to_string(count) + ".png", 200, 200,
                      [count](Canvas& canvas) { hint(canvas, count); });
  }
  catalogue.picture(folder + "side.png", 100, 1100, side);
  catalogue.picture(folder + "enters.png", 120, 120, entry);
  catalogue.picture(folder + "upper_part.png", 800, 420, lock_body);
  catalogue.picture(folder + "palec.png", 220, 90, finger);
  catalogue.picture(folder + "elem_side.png", 150, 150, [](Canvas& canvas) {
    emboss(canvas, gear(canvas.box().inset(6), 8), material::bronze, {.depth = 6, .outline = line});
  });
  catalogue.picture(folder + "elem_centr.png", 220, 220, [](Canvas& canvas) {
    emboss(canvas, gear(canvas.box().inset(6), 12), material::gold, {.depth = 8, .outline = line});
  });
  // At the top right, 0.12 of the screen wide; the needle turns about its foot at the dial's hub.
  catalogue.picture(folder + "indicator.png", 240, 240, dial);
  catalogue.picture(folder + "indicator_arrow.png", 40, 160, needle);
  catalogue.picture(folder + "stick.png", 60, 220, pick);
}

}  // namespace brisolt::art
