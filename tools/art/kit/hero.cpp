// A hero's body, in units where the top of the head is at 30, the soles are at 390 and the middle is x = 0.

#include "art/kit/effects.h"
#include "art/kit/glyph.h"
#include "art/kit/hero_parts.h"
#include "art/kit/interface.h"

namespace brisolt::art {
namespace {

// Maps head coordinates to the body's, for the back and the front of the head alike: the hair's
// top, at about y = -34, lands at 66 - 34 × 1.08 = 29.3.
constexpr Placement head{.at = {0, 66}, .scale = 1.08};
constexpr Point weapon_hand{-80, 186};
constexpr Material leather = matte(0x6c4228);

// Embosses the shape, then shades folds on it as a wave across x. Dividing by 0.45 + down spreads
// them towards the hem: a crest at x = 10 at the top is at 10 × 1.45 / 0.45 = 32 at the bottom.
// The inner sine makes them uneven, and smoothstep brings them to full strength at 70% of the
// height. As x counts from the body's middle, shapes must be drawn about x = 0, with a width and a
// height above zero.
void draped(Canvas& canvas, const Path& shape, Color color) {
  hero_piece(canvas, shape, matte(color), 6);
  const Box box = shape.bounds();
  canvas.shade(shape, [&](Point at) {
    const double down = (at.y - box.y) / box.h;
    const double fan = at.x / box.w / (0.45 + down) * 34;
    const double fold = std::sin(fan + std::sin(fan * 0.43) * 1.5) * smoothstep(0, 0.7, down);
    return fold > 0 ? color.lighter(0.5).alpha(fold * 0.2) : color.darker(0.8).alpha(-fold * 0.32);
  });
}

// A tapered capsule: half a circle behind `from`, half a circle beyond `to`, and straight sides.
// Heading right, the arcs run from 90° to 270° and from -90° to 90°, so the second starts on the
// side where the first ends and the outline does not cross itself.
Path limb(Point from, double from_radius, Point to, double to_radius) {
  const double heading = std::atan2(to.y - from.y, to.x - from.x);
  return Path()
      .arc(from, {from_radius, from_radius}, heading + pi / 2, heading + 1.5 * pi)
      .arc(to, {to_radius, to_radius}, heading - pi / 2, heading + pi / 2)
      .close();
}

// The order hides the seams: the boots start at y = 310 over trousers that reach 320, and the knee
// guard or cuff then covers the join.
void legs(Canvas& canvas, const Hero& hero) {
  const bool armoured = hero.garb == Garb::armour;
  hero_piece(canvas, symmetric("M2 225H36C41 260 39 285 37 320H11C6 280 3 260 2 225Z"),
             armoured ? hero.metal : matte(hero.cloth.darker(0.55)), 9);
  hero_piece(
      canvas,
      symmetric("M10 310H38C41 330 35 346 35 362C43 372 55 378 53 389H13C10 380 14 370 14 360C13 344 8 330 10 310Z"),
      armoured ? hero.metal : leather, 8);
  canvas.stroke(symmetric("M14 362Q25 368 35 362M14 385H52"), palette::ink.alpha(0.6), 1.2);
  hero_piece(canvas,
             symmetric(armoured ? "M24 292Q40 296 41 308Q36 320 24 325Q12 320 8 308Q9 296 24 292Z"
                                : "M7 304Q24 298 41 304L40 320Q24 315 9 320Z"),
             armoured ? hero.trim : matte(leather.light));
}

void skirt(Canvas& canvas, const Hero& hero) {
  const bool gown = hero.garb == Garb::gown;
  draped(canvas, symmetric(gown ? "M0 180H23C46 240 60 320 70 383Q35 395 0 392Z" : "M0 188H29L46 268Q22 280 0 279Z"),
         hero.cloth);
  wire(canvas, symmetric(gown ? "M0 388Q35 391 67 380" : "M0 276Q22 277 44 266"), hero.trim, 4);
  const Path panel = symmetric(gown ? "M0 190H6C16 250 22 320 26 388L0 390Z" : "M0 195H13L16 282L0 296Z");
  draped(canvas, panel, gown ? hero.cloth.lighter(0.5) : hero.cape);
  wire(canvas, symmetric(gown ? "M6 192C16 250 22 320 26 388" : "M13 195L16 282L0 296"), hero.trim, 2.2);
  if (hero.garb != Garb::armour) return;
  // From the lowest plate up, so that each overlaps the one below. The lowest is 1 + 26 / 130 =
  // 1.2 times as wide as the top one, to follow the skirt's flare.
  for (const double y : {26, 13, 0})
    hero_piece(canvas, symmetric("M15 200L32 195L39 214Q28 222 17 221Z").stretched({1 + y / 130, 1}).moved({0, y}),
               hero.metal, 3);
}

void torso(Canvas& canvas, const Hero& hero) {
  const bool armoured = hero.garb == Garb::armour;
  const Path chest = symmetric(hero.woman ? "M0 105H11L34 115C38 146 27 164 23 194L0 198Z"
                                          : "M0 102H16L44 114C45 150 36 170 31 200H0Z");
  hero_piece(canvas, chest, armoured ? hero.metal : matte(hero.cloth), 14);
  if (armoured) {
    wire(canvas, symmetric("M0 164Q14 182 32 182"), hero.trim, 2.2);
    hero_piece(canvas, glyph("fleur-de-lys", Box::around({0, 143}, 30, 34)), hero.trim, 1.5);
  } else {
    wire(canvas, symmetric("M20 112C20 150 8 170 7 192"), hero.trim, 2.2);
    canvas.stroke(svg("M-16 142L13 153L-11 164L8 175L-7 186M16 142L-13 153L11 164L-8 175L7 186"), hero.trim.base, 1.1);
  }
  const Path neck = symmetric(hero.woman ? "M0 86H8C8 104 12 107 21 110Q16 130 0 132Z" : "M0 86H12L14 106L0 120Z");
  hero_piece(canvas, neck, matte(mix(hero.skin, 0x8c3c30, 0.12)), 2);
  if (armoured) hero_piece(canvas, symmetric("M0 102Q10 102 16 96L22 110Q12 122 0 123Z"), hero.metal, 3);
  if (hero.woman) {
    wire(canvas, symmetric("M10 105Q8 116 0 119"), material::gold, 1.3);
    stud(canvas, {0, 122}, 3, glossy(hero.eyes));
  }
  // The belt covers the chest's lower edge, at y = 198 or 200, where it lies over the skirt.
  hero_piece(canvas, symmetric("M0 192Q18 193 32 188L34 199Q18 205 0 204Z").stretched({hero.woman ? 0.8 : 1, 1}),
             leather, 2);
  stud(canvas, {0, 198}, 8, hero.trim);
  stud(canvas, {0, 198}, 4, material::ruby);
}

// Drawn with the grip at the origin and up as negative y; the caller moves it to the hand. With
// the hand at y = 186, the sword's tip at -166 comes to 20, and the axe's shaft ends at 186 + 198
// = 384, just above the soles.
void weapon(Canvas& canvas, const Hero& hero) {
  switch (hero.weapon) {
    case Weapon::none: return;
    case Weapon::sword:
    case Weapon::sabre:
      hero_piece(canvas,
                 svg(hero.weapon == Weapon::sword ? "M0-166L7-148V-14H-7V-148Z"
                                                  : "M-5-14C0-60-2-110-20-156C10-134 16-70 6-14Z"),
                 material::silver, 7);
      wire(canvas, segment({0, -12}, {0, 16}), leather, 6);
      hero_piece(canvas, symmetric("M0-18Q14-17 22-23L24-15Q12-9 0-9Z"), hero.trim, 2.5);
      return stud(canvas, {0, 19}, 5.5, hero.trim);
    case Weapon::axe:
      wire(canvas, segment({0, -136}, {0, 198}), material::wood, 6.5);
      return hero_piece(canvas, symmetric("M0-120Q14-120 20-138C34-122 34-92 20-76Q14-96 0-98Z"), material::silver, 5);
    case Weapon::bow:
      canvas.stroke(segment({20, -122}, {20, 122}), palette::plaster, 1);
      return wire(canvas, svg("M21-128C22-100-12-70-2-14V14C-12 70 22 100 21 128"), material::wood, 5.5);
    case Weapon::staff:
      wire(canvas, svg("M0 200V-96C-22-104-20-134-4-142M0-96C20-104 20-124 12-134"), material::wood, 5.5);
      // `whole_hero` centres its glow on this same 118 above the hand, so the two must change
      // together.
      return stud(canvas, {0, -118}, 11, glossy(0x58d8f0));
    case Weapon::sceptre:
      wire(canvas, segment({0, -66}, {0, 34}), material::gold, 5);
      hero_piece(canvas, glyph("fleur-de-lys", Box::around({0, -88}, 28, 32)), material::gold, 2);
      return stud(canvas, {0, -66}, 8, material::ruby);
  }
}

void arm(Canvas& canvas, const Hero& hero, Point shoulder, Point elbow, Point hand) {
  const bool armoured = hero.garb == Garb::armour;
  const double girth = hero.woman ? 9.5 : 13;
  const Material sleeve = armoured ? hero.metal : matte(hero.cloth);
  hero_piece(canvas, limb(shoulder, girth * 1.1, elbow, girth * 0.9), sleeve, 8);
  // The forearm stops at 80% of the way to the hand, and the cuff at 78% hides its end. Only a
  // tunic has leather here; armour and gown continue the sleeve.
  hero_piece(canvas, limb(elbow, girth * 0.92, mix(elbow, hand, 0.8), girth * 0.7),
             hero.garb == Garb::tunic ? leather : sleeve, 7);
  hero_piece(canvas, circle(mix(elbow, hand, 0.78), girth * 0.78), hero.trim, 3);
  const Box fist = Box::around(hand, girth * 1.4, girth * 1.55);
  hero_piece(canvas, rounded(fist, girth * 0.55), armoured ? hero.metal : matte(hero.skin), 3);
  for (const double v : {0.28, 0.5, 0.72})
    canvas.stroke(segment(fist.at(0.05, v), fist.at(0.55, v)), palette::ink.alpha(0.55), 0.7);
}

void shoulders(Canvas& canvas, const Hero& hero) {
  // Fur is tested first, so an armoured hero with a fur collar gets no shoulder plates.
  if (hero.fur.a > 0) {
    const Path collar =
        symmetric("M14 98C34 98 56 106 62 126L55 125L56 135L47 131L45 141L37 134L32 143L26 133L18 136Q12 116 14 98Z");
    hero_piece(canvas, collar, matte(hero.fur), 7);
    canvas.grain(collar, 0.1, {1.2, 5});
  } else if (hero.garb == Garb::armour) {
    hero_piece(canvas, symmetric("M38 124L62 120Q68 134 65 146Q50 146 40 138Z"), hero.metal);
    hero_piece(canvas, symmetric("M24 106C44 96 64 108 65 132Q44 136 30 126Z"), hero.metal, 8);
    wire(canvas, symmetric("M24 107L30 126Q44 136 64 131"), hero.trim, 2.4);
  } else {
    hero_piece(canvas, symmetric("M16 103C34 102 52 110 54 130Q34 132 22 120Z").stretched({hero.woman ? 0.88 : 1, 1}),
               matte(hero.cape), 6);
    for (const double x : {-23, 23}) stud(canvas, {x, 117}, 4, hero.trim);
  }
}

void shield(Canvas& canvas, const Hero& hero) {
  const Box box = Box::around({62, 206}, 84, 104);
  hero_piece(canvas, shield_shape(box), hero.trim);
  emboss(canvas, shield_shape(box.scaled(0.87)), matte(hero.cloth), {.depth = 10, .outline = 0.6});
  hero_piece(canvas, glyph(hero.shield, box.scaled(0.52).moved({0, -3})), hero.trim, 1.5);
}

// Paints from back to front, since later pieces cover earlier ones and shade them. The weapon
// comes before its arm so that the fist closes over the grip, and the skirt before the torso so
// that the belt lies on top. The layer's outline runs round the figure as a whole; the staff's
// glow stays outside the layer and gets none.
void whole_hero(Canvas& canvas, const Hero& hero) {
  const double shoulder = hero.woman ? 34 : 43;
  canvas.layer({.outline = 0.8}, [&] {
    draped(canvas, symmetric("M0 104H36C62 130 74 260 92 368Q70 382 48 374Q24 382 0 376Z"), hero.cape.darker(0.22));
    canvas.placed(head, [&] { back_of_head(canvas, hero); });
    if (hero.garb != Garb::gown) legs(canvas, hero);
    skirt(canvas, hero);
    canvas.placed({.at = weapon_hand}, [&] { weapon(canvas, hero); });
    arm(canvas, hero, {-shoulder, 124}, {-shoulder - 11, 172}, weapon_hand);
    torso(canvas, hero);
    arm(canvas, hero, {shoulder, 124}, {shoulder + 24, 166}, {shoulder - 4, 196});
    shoulders(canvas, hero);
    if (!hero.shield.empty()) shield(canvas, hero);
    canvas.placed(head, [&] { front_of_head(canvas, hero); });
  });
  if (hero.weapon == Weapon::staff) glow(canvas, weapon_hand - Point{0, 118}, 32, {0x88e8ff, 0.6});
}

}  // namespace

// Both halves end up in one path. A closed half that runs along x = 0 meets its mirror image there
// and reads as a single piece; one that stays clear of it, such as a boot, gives a pair.
Path symmetric(std::string_view right_half) {
  const Path half = svg(right_half);
  return half.mirrored(0).add(half);
}

// `Blend::atop` keeps the shade to pixels already painted, so it falls on the pieces beneath and
// not on the empty ground around the figure. Hence a piece must be painted after those it lies on.
// The 6 units around it leave room for the shifted, blurred shade.
void hero_piece(Canvas& canvas, const Path& path, const Material& material, double depth) {
  // The clip keeps the layer as small as the piece.
  canvas.clipped(rect(path.bounds().inset(-6)), [&] {
    canvas.soft(path.moved({0.8, 1.8}), palette::shade, 1.8, Blend::atop);
    emboss(canvas, path, material, {.depth = depth, .outline = 0.7});
  });
}

// Body y = 0 sits at 12 in the frame, so the ground shadow, which reaches 384 + 18 = 402, ends at
// 414, the bottom edge. The 12 units above make room for the pointed hat, whose top is at about 66
// - 70 × 1.08 = -10.
void hero_figure(Canvas& canvas, Box box, const Hero& hero) {
  canvas.fitted(box, {232, 414}, [&] {
    canvas.placed({.at = {116, 12}}, [&] {
      canvas.spot(Box::around({4, 384}, 220, 36), palette::shade.alpha(1.6));
      whole_hero(canvas, hero);
    });
  });
}

// The square shows body x from -62 to 62 and y from 8 to 132. The weapon is dropped in a copy, so
// the caller's hero keeps it, and no bow tip or staff glow reaches into the picture.
void hero_portrait(Canvas& canvas, Box box, const Hero& hero) {
  Hero unarmed = hero;
  unarmed.weapon = Weapon::none;
  canvas.fitted(box, {124, 124}, [&] { canvas.placed({.at = {62, -8}}, [&] { whole_hero(canvas, unarmed); }); });
}

}  // namespace brisolt::art
