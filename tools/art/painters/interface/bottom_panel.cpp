/*
 * Paints the bar at the foot of the screen and what stands on or near it: the main buttons,
 * counters, warning signs, the map and scout buttons and the task line. Most button drawings work
 * in fixed coordinates and are fitted into the button's box by still_life(), while those built
 * from kit pieces take the box themselves. Both kinds go through one helper that sets the file
 * name, the size and the room left at the foot. Shapes are laid from back to front, and many
 * joints are hidden by whatever is drawn after them, so reordering calls changes the picture.
 */
#include "art/kit/effects.h"
#include "art/kit/icon.h"
#include "art/kit/interface.h"
#include "art/kit/treasures.h"

namespace brisolt::art {
namespace {

constexpr double line = 0.9;

// Draws a wall with a lit window and a cone on top, all in proportion to `wall`. The roof rises
// above the box by 1.05 of its width, so the caller must leave room: a wall 26 wide with its top
// at 31 has its tip at 3.7.
void tower(Canvas& canvas, Box wall, Color roof) {
  canvas.shape(rect(wall), cylinder(wall, 0xd8cdb8), line);
  canvas.shape(rounded(Box::around(wall.at(0.5, 0.3), 5, 10), 2.5), 0xffd668, 0.8);
  // The eaves stand out by 0.18 of the width on both sides and sag in the middle, which covers the
  // wall's top edge.
  const Path cone = Path()
                        .move(wall.at(-0.18, 0))
                        .line(wall.at(0.5, 0) - Point{0, wall.w * 1.05})
                        .line(wall.at(1.18, 0))
                        .quad(wall.at(0.5, 0) + Point{0, 6}, wall.at(-0.18, 0))
                        .close();
  canvas.shape(cone, cylinder(cone.bounds(), roof), line);
}

void town(Canvas& canvas) {
  // The keep goes first, as the battlements from 56 down have to hide its lower part. The side
  // towers then cover the ends of that wall.
  tower(canvas, {37, 31, 26, 40}, palette::roof);
  canvas.shape(svg("M24 92V56H32V61H38V56H46V61H54V56H62V61H68V56H76V92Z"), lit({24, 56, 52, 36}, 0xcabfa8), line);
  for (const double x : {8, 70}) tower(canvas, {x, 46, 22, 47}, palette::roof);
  canvas.shape(svg("M40 92V78A10 10 0 0 1 60 78V92Z"), cylinder({40, 0, 20, 1}, palette::dark_wood), line);
  canvas.grain(rect({0, 46, 100, 54}), 0.05, {5, 3});
}

void map(Canvas& canvas) {
  const Path sheet = svg("M5 22L35 12L65 22L95 12V80L65 90L35 80L5 90Z");
  canvas.shape(sheet, palette::parchment.lighter(0.3), line);
  // Shrunk about {50, 51}, the middle of the sheet, so that an even margin of parchment stays
  // around the sea and the land.
  canvas.clipped(sheet.scaled(0.9, {50, 51}), [&] {
    canvas.fill(0x6cb4cc);
    canvas.shape(blob({{0, 30}, {30, 18}, {52, 34}, {78, 24}, {88, 48}, {70, 64}, {52, 62}, {36, 78}, {4, 76}}),
                 0x96be58, 1.6, palette::sand);
  });
  canvas.shape(svg("M24 48L33 31L39 41L43 35L51 48Z"), lit({24, 31, 27, 17}, palette::stone, 0.5), 0.7);
  // The trail climbs from {18, 68} to about {58, 53}, just short of the cross. The sine makes it
  // waver by up to 2.
  for (int i = 0; i < 6; ++i) canvas.fill(circle({18.0 + i * 8, 68 - i * 3.2 + 2 * std::sin(i * 1.4)}, 1.7), 0x8a2418);
  canvas.shape(cross_sign({64, 37, 17, 17}), palette::red, 0.7);
  // The shade on the middle fold comes last, since it has to darken the land, the trail and the
  // mountains alike.
  canvas.fill(svg("M35 12L65 22V90L35 80Z"), Color{0x3a200c, 0.2});
}

void letter(Canvas& canvas) {
  // The origin is the middle of the letter, so it tilts about its own centre and the paper runs
  // from -43 to 43.
  canvas.placed({.at = {50, 54}, .angle = -0.12}, [&] {
    const Box paper = Box::around({}, 86, 60);
    canvas.shape(rounded(paper, 4), lit(paper, palette::parchment), line);
    canvas.stroke(svg("M-41 28L-10 0M41 28L10 0"), Color{0x8a6030, 0.7}, 1.4);
    const Path flap = svg("M-42-29H42L4 8Q0 11-4 8Z");
    // The flap's shadow is the same shape 3 lower, drawn before the flap so that it shows just
    // along the lower edges.
    canvas.soft(flap.moved({0, 3}), palette::shade, 2);
    canvas.shape(flap, vertical(flap.bounds(), 0xfffaea, palette::parchment), 0.7, 0x6a4420);
    emboss(canvas, star({0, 8}, 9, 14, 12), glossy(palette::red), {.depth = 3, .outline = line});
    canvas.bevel(circle({0, 8}, 7.5), 2, -1);
  });
}

void scales(Canvas& canvas) {
  // The hooks differ in height by 6, in keeping with the slope of the beam, which is drawn later
  // and covers them. Change one and the other must follow.
  for (const Point hook : {Point{20, 27}, {80, 21}}) {
    canvas.stroke(svg("M-15 36L0 0L15 36").moved(hook), material::gold.base, 2.2);
    emboss(canvas, svg("M-18 35H18C15 52-15 52-18 35Z").moved(hook), material::gold);
  }
  wire(canvas, svg("M50 16V86"), material::gold, 6.5);
  wire(canvas, svg("M18 27Q50 16 82 20"), material::gold, 5);
  emboss(canvas, svg("M28 94C30 84 44 86 45 78H55C56 86 70 84 72 94Z"), material::gold);
  // Sits where post and beam cross and hides the joint.
  stud(canvas, {50, 19}, 7, material::ruby);
}

void trophy(Canvas& canvas) {
  const Path handle = svg("M28 20C4 12 6 50 36 52");
  // The second handle is the first mirrored at x = 50. Both are drawn before the cup, whose body
  // covers their ends.
  wire(canvas, Path(handle).add(handle.mirrored(50)), material::gold, 5);
  const Path cup = svg("M24 10H76C77 40 68 54 55 60V72Q58 78 66 80H34Q42 78 45 72V60C32 54 23 40 24 10Z");
  canvas.shape(cup, cylinder(cup.bounds(), palette::gold), line);
  canvas.bevel(cup, 3);
  emboss(canvas, rounded({21, 6, 58, 8}, 4), material::gold, {.outline = line});
  emboss(canvas, rounded({27, 80, 46, 14}, 3), material::wood, {.outline = line});
  emboss(canvas, star({50, 35}, 5, 14, 6), material::ruby);
}

void alliance(Canvas& canvas, Box box) {
  crossed_swords(canvas, box);
  // A gold shield with a smaller blue one on it leaves a gold border: in a box of 142 they measure
  // about 102 and 85, so some 8.5 shows at each side.
  emboss(canvas, shield_shape(box.scaled(0.72)), material::gold, {.shadow = 2});
  emboss(canvas, shield_shape(box.scaled(0.6)), glossy(face::blue), {.outline = 1.2});
  icon(canvas, box.scaled(0.44).moved({0, -3}), {.glyph = "fleur-de-lys"});
}

void market_delivery(Canvas& canvas, Box box) {
  glow(canvas, box.center(), box.w * 0.56, 0xb4f060);
  coin_pile(canvas, box);
  emboss(canvas, tick_sign(box.part(0.58, 0.04, 0.4, 0.4)), material::emerald, {.outline = 2.5});
}

void compass(Canvas& canvas) {
  const Box box = canvas.box();
  const Point center = box.center() - Point{0, 2};
  round_button(canvas, box, {.color = role::neutral});
  // The silver star is turned by an eighth of a circle, so its points show between those of the
  // larger gold star laid over it.
  emboss(canvas, star(center, 4, 40, 11).rotated(pi / 4, center), material::silver, {.outline = 1.5});
  emboss(canvas, star(center, 4, 54, 14), material::gold, {.depth = 8, .outline = 1.8, .shadow = 2});
  stud(canvas, center, 7, material::ruby);
}

void declare_main_buttons(Catalogue& catalogue) {
  // Squares of 131 whose lowest sixth lies under the label.
  const auto declare = [&](const std::string& key, const std::function<void(Canvas&, Box)>& paint) {
    catalogue.picture("interface/btn_" + key + ".png", 160, 160, [=](Canvas& canvas) {
      // The box leaves 9 free at the left and right and 18 at the foot of the 160 picture.
      paint(canvas, {9, 0, 142, 142});
    });
  };
  const std::pair<std::string, void (*)(Canvas&)> drawings[] = {
      {"town", town}, {"map", map}, {"mails", letter}, {"market", scales}, {"event", trophy}};
  for (const auto& [key, draw] : drawings) {
    // These five know nothing of boxes, so they are wrapped here. alliance() and market_delivery()
    // take a box and are passed as they are.
    declare(key, [draw = draw](Canvas& canvas, Box box) { still_life(canvas, box, [&] { draw(canvas); }); });
  }
  declare("items", [](Canvas& canvas, Box box) { chest(canvas, box, {.bands = material::gold}); });
  declare("alliance", alliance);
  declare("market_get", market_delivery);
}

}  // namespace

void declare_interface_bottom_panel(Catalogue& catalogue) {
  // The screen's width by 0.07 of its height.
  catalogue.picture("interface/down_pannel.jpg", 1080, 134, [](Canvas& canvas) {
    const Box box = canvas.box();
    cover(canvas, rect(box), Surface::slate);
    // A pale sheen fades out at 0.45 of the height, about 60 down, and from there the bar darkens
    // towards its foot.
    canvas.fill(vertical(box, {{0, {0x9ab4dc, 0.2}}, {0.45, {0x10141e, 0}}, {1, {0x10141e, 0.7}}}));
    // At y = 4 with a width of 6, the trim spans 1 to 7 and stays wholly inside the picture.
    wire(canvas, segment({0, 4}, {box.w, 4}), material::trim, 6);
  });
  declare_main_buttons(catalogue);

  // The counters are squares of 69 under a red and a yellow number; the mark is one of 54.
  catalogue.picture("interface/mail/number.png", 80, 80, [](Canvas& canvas) { badge(canvas, canvas.box(), 0xfff4dc); });
  catalogue.picture("interface/mail/number_yellow.png", 80, 80,
                    [](Canvas& canvas) { badge(canvas, canvas.box(), 0x6a3c14, material::gold); });
  catalogue.picture("interface/attention_fg.png", 80, 80, [](Canvas& canvas) {
    badge(canvas, canvas.box(), palette::orange);
    emboss_text(canvas, "!", canvas.box().scaled(0.5), material::ivory);
  });
  catalogue.picture("interface/army/alarm2.png", 160, 160, [](Canvas& canvas) {
    canvas.spot(canvas.box(), 0xff2010);
    // A ring 9 wide. Its outer radius of 70 leaves 10 to the edge of the picture, room for the
    // soft rim to fade.
    canvas.soft(circle({80, 80}, 70).with_hole(circle({80, 80}, 61)), 0xff3420, 5);
  });

  // Shown 1.03 and 0.69 times as large.
  catalogue.picture("interface/map_btn.png", 140, 140, compass);
  catalogue.picture("interface/scouts/scout_btn.png", 170, 170, [](Canvas& canvas) {
    round_button(canvas, canvas.box(), {.color = role::neutral, .glyph = "spyglass", .glyph_material = material::gold});
  });

  // The task line: an icon of 96 and a strip that starts under its middle.
  declare_icon(
      catalogue, "interface/tasks/spectasks.png", 128,
      {.glyph = "scroll-unfurled", .material = material::ivory, .backing = Backing::disc, .color = face::crimson});
  catalogue.picture("interface/task_field_text.png", 756, 53, [](Canvas& canvas) {
    // The band begins a tenth of the width outside the picture, at -75.6, and is 831.6 long, so it
    // still ends at 756. Its left end is cut off there, and the strip is already at full strength
    // where the icon covers it.
    band(canvas, canvas.box().part(-0.1, 0, 1.1, 1), {0x141a26, 0.8});
  });
}

}  // namespace brisolt::art
