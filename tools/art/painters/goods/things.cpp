// The jewellery that the forge makes and the player wears: a crown, a necklace and a ring for each gem.

#include <fmt/format.h>

#include "art/kit/effects.h"
#include "art/kit/interface.h"
#include "art/kit/treasures.h"

namespace brisolt::art {
namespace {

/// Shown in cells of 0.113 of the screen's height, and in the forge's somewhat larger ones.
constexpr int thing_size = 192;
constexpr double line = 1.2;

// A gem with its setting. `gem` is the word that ends the file name, `glass` the material of the
// stone and `metal` that of the piece around it.
struct Jewel {
  const char* gem;
  Material glass;
  Material metal;
};

// Hangs a chain, five beads and a pendant from the top of the box. Sizes and places are fractions
// of the box, so the piece can be scaled freely.
void necklace(Canvas& canvas, Box box, const Jewel& jewel) {
  const Point top_left = box.at(0.18, 0.14);
  const Point top_right = box.at(0.82, 0.14);
  const Point bottom = box.at(0.5, 0.68);
  wire(canvas, spline({top_left, box.at(0.24, 0.5), bottom, box.at(0.76, 0.5), top_right}), jewel.metal, 6);
  // The beads follow a V, not the curve of the chain: the first lies at {0.3, 0.4} of the box, the
  // third and lowest at {0.5, 0.6}, the fifth at {0.7, 0.4}. The divisor 6.0 keeps `t` from being
  // rounded down to 0.
  for (int i = 1; i < 6; ++i) {
    const double t = i / 6.0;
    const Point bead{box.x + box.w * (0.2 + 0.6 * t), box.y + box.h * (0.3 + 0.3 * (1 - std::abs(t - 0.5) * 2))};
    stud(canvas, bead, box.w * 0.035, jewel.metal);
  }
  // In a square box the pendant's top is at 0.64, above the chain's lowest point at 0.68, so it
  // has to be drawn after the chain to hang in front of it.
  emboss(canvas, rounded(Box::around(box.at(0.5, 0.76), box.w * 0.2, box.w * 0.24), box.w * 0.06), jewel.metal,
         {.depth = 5, .outline = line});
  stud(canvas, box.at(0.5, 0.77), box.w * 0.075, jewel.glass);
}

void ring(Canvas& canvas, Box box, const Jewel& jewel) {
  const Point centre = box.at(0.5, 0.6);
  // The band's upper edge is at 0.6 - 0.3 = 0.3 of a square box, and the star that holds the stone
  // is centred just above it at 0.28. Move one and the other must follow.
  emboss(canvas, circle(centre, box.w * 0.3).with_hole(circle(centre, box.w * 0.21)), jewel.metal,
         {.depth = 5, .outline = line});
  emboss(canvas, star(box.at(0.5, 0.28), 6, box.w * 0.16, box.w * 0.11), jewel.metal, {.depth = 4, .outline = line});
  stud(canvas, box.at(0.5, 0.28), box.w * 0.1, jewel.glass);
}

// The outlines are written for a box of 192 and are moved but not scaled, whereas the clasp is
// placed by fractions. A box of another size would pull them apart.
void cloak(Canvas& canvas, Box box, Color cloth, const Material& clasp) {
  canvas.shape(svg("M60 30C40 60 30 120 22 170H170C162 120 152 60 132 30Z").moved({box.x, box.y}), lit(box, cloth),
               line);
  canvas.shape(svg("M60 30C80 44 112 44 132 30L124 22C104 32 88 32 68 22Z").moved({box.x, box.y}),
               lit(box, cloth.darker(0.2)), line);
  stud(canvas, box.at(0.5, 0.2), box.w * 0.06, clasp);
}

void boots(Canvas& canvas, Box box, Color leather, const Material& trim) {
  // The boots start at 0.04 and 0.4 of the width. At 192 the first reaches to 107.7 and the second
  // begins at 96.8, so the second covers the toe of the first.
  for (const double dx : {-0.18, 0.18}) {
    const Box boot = box.part(0.22 + dx, 0.12, 0.4, 0.78);
    canvas.shape(svg("M20 0H60V100C60 110 80 112 100 120V140H20Z").moved({boot.x, boot.y}), lit(boot, leather), line);
    // The cuff is 44 wide against the shaft's 40 and stands out by 2 on both sides.
    emboss(canvas, rect({boot.x + 18, boot.y, 44, 16}), trim, {.outline = line});
  }
}

void weapon(Canvas& canvas, Box box, const Material& hilt) { sword(canvas, box.scaled(0.9), hilt); }

// Like the cloak, the plate has the fixed size of a 192 box. The ridge at half the width, 96, then
// runs down its middle, which lies between 32 and 160.
void armour(Canvas& canvas, Box box, const Material& metal) {
  const Path plate = svg("M40 30L70 20H122L152 30L160 80L140 170H52L32 80Z").moved({box.x, box.y});
  emboss(canvas, plate, metal, {.depth = 8, .outline = line});
  wire(canvas, segment(box.at(0.5, 0.18), box.at(0.5, 0.85)), metal, 4);
}

/// The finer blade that the strongest monsters leave: broad, with a fuller, a winged guard set with a gem and a
/// jewelled pommel. Drawn in a square of 100.
void fine_blade(Canvas& canvas, const Material& hilt, const Material& gem, Color steel) {
  canvas.shape(svg("M50 1L59 13V63H41V13Z"), vertical({0, 0, 1, 64}, 0xffffff, steel), line);
  // The right half is painted over in a darker steel, which makes the middle of the blade look
  // like a raised edge.
  canvas.fill(svg("M50 1L59 13V63H50Z"), vertical({0, 0, 1, 64}, steel.darker(0.2), steel.darker(0.45)));
  wire(canvas, segment({50, 15}, {50, 56}), matte(steel.darker(0.35)), 2.2);
  // The grip runs from 70 to 88. The guard, which reaches down to 72, and the pommel, which starts
  // at 86.8, are drawn later and hide both its ends.
  wire(canvas, segment({50, 70}, {50, 88}), matte(0x5a2c1a), 7);
  emboss(canvas, svg("M24 57Q37 66 50 63Q63 66 76 57L78 66Q64 77 50 72Q36 77 22 66Z"), hilt,
         {.depth = 3, .outline = line});
  stud(canvas, {50, 67}, 4.6, gem);
  stud(canvas, {50, 93}, 6.2, hilt);
  stud(canvas, {50, 93}, 3, gem);
}

/// A breastplate of silver edged with gold, a star on the chest.
void gilded_armour(Canvas& canvas, Box box) {
  const Path plate = svg("M40 30L70 20H122L152 30L160 80L140 170H52L32 80Z").moved({box.x, box.y});
  emboss(canvas, plate, material::silver, {.depth = 8, .outline = line});
  // The same path is traced again in gold after the silver plate, so the edging follows the
  // outline exactly.
  wire(canvas, plate, material::gold, 7);
  wire(canvas, segment(box.at(0.5, 0.16), box.at(0.5, 0.86)), material::gold, 4);
  emboss(canvas, star(box.at(0.5, 0.42), 8, box.w * 0.13, box.w * 0.075), material::gold,
         {.depth = 4, .outline = line});
  stud(canvas, box.at(0.5, 0.42), box.w * 0.045, material::ruby);
}

}  // namespace

// Enters the rare pieces under "items/", then the shop's pieces and the jewellery under "things/".
// The painters hold copies of grade, metal, blade and jewel, because these locals end with the
// loops or the function.
void declare_goods_things(Catalogue& catalogue) {
  // What the strongest monsters of the map may leave, of grades above the shop's.
  struct Blade {
    int grade;
    Material gem;
    Color steel;
    // Its alpha is also the switch for the glow: at 0 none is drawn, so of the three blades grade
    // 8 alone has one.
    Color aura;
  };
  for (const Blade& blade : {Blade{4, material::sapphire, 0xc0ccda, Color(0x60a0ff, 0)},
                             Blade{5, material::ruby, 0xd0d6e0, Color(0xff7050, 0)},
                             Blade{8, material::amethyst, 0xd8c8f0, Color(0xb070ff, 0.5)}}) {
    catalogue.picture(
        fmt::format("items/equip_6_4_{}.png", blade.grade), thing_size, thing_size, [blade](Canvas& canvas) {
          const Box box = canvas.box();
          if (blade.aura.a > 0) glow(canvas, box.center(), box.w * 0.42, blade.aura);
          // After the glow, which would otherwise wash over the blade.
          still_life(canvas, box.scaled(0.9), [&] { fine_blade(canvas, material::gold, blade.gem, blade.steel); });
          if (blade.grade == 8) {
            sparkle(canvas, box.at(0.62, 0.18), 16);
            sparkle(canvas, box.at(0.36, 0.5), 10);
          }
        });
  }
  catalogue.picture("items/equip_7_4_5.png", thing_size, thing_size,
                    [](Canvas& canvas) { gilded_armour(canvas, canvas.box()); });

  // The shop's own pieces, by kind and grade.
  const Material grades[] = {material::bronze, material::silver, material::gold};
  for (int grade = 1; grade <= 3; ++grade) {
    // Grades count from 1 and the arrays from 0, here and in the colour tables below. A fourth
    // grade needs an entry in all three.
    const Material metal = grades[grade - 1];
    // name(4) at grade 2 gives "things/equip_4_4_2.png".
    const auto name = [grade](int kind) { return fmt::format("things/equip_{}_4_{}.png", kind, grade); };
    catalogue.picture(name(4), thing_size, thing_size, [grade, metal](Canvas& canvas) {
      constexpr Color cloths[] = {0x6a3c24, 0x2f4a8a, 0x8a1c2a};
      cloak(canvas, canvas.box(), cloths[grade - 1], metal);
    });
    catalogue.picture(name(5), thing_size, thing_size, [grade, metal](Canvas& canvas) {
      constexpr Color leathers[] = {0x7a4a24, 0x4a3020, 0x2a1c18};
      boots(canvas, canvas.box(), leathers[grade - 1], metal);
    });
    // Cloaks and boots come in three grades, weapons and armour in two, so gold never reaches the
    // weapon's hilt here.
    if (grade > 2) continue;
    catalogue.picture(name(6), thing_size, thing_size,
                      [metal](Canvas& canvas) { weapon(canvas, canvas.box(), metal); });
    catalogue.picture(name(7), thing_size, thing_size, [grade](Canvas& canvas) {
      // Armour doesn't follow the table of metals: its first grade is iron, not bronze.
      armour(canvas, canvas.box(), grade == 1 ? material::iron : material::silver);
    });
  }
  const Jewel jewels[] = {{"green", material::emerald, material::silver},
                          {"blue", material::sapphire, material::silver},
                          {"red", material::ruby, material::gold},
                          {"viol", material::amethyst, material::gold}};
  for (const Jewel& jewel : jewels) {
    const auto name = [&](int piece) { return fmt::format("things/equip_{}_{}.png", piece, jewel.gem); };
    catalogue.picture(name(1), thing_size, thing_size, [jewel](Canvas& canvas) {
      const Box box = canvas.box();
      // The crown takes the plain base colour of the stone, where the necklace and the ring use
      // the whole material.
      crown(canvas, box.scaled(0.86), jewel.metal, jewel.glass.base);
      sparkle(canvas, box.at(0.3, 0.3), 14);
    });
    catalogue.picture(name(2), thing_size, thing_size,
                      [jewel](Canvas& canvas) { necklace(canvas, canvas.box().scaled(0.92), jewel); });
    catalogue.picture(name(3), thing_size, thing_size, [jewel](Canvas& canvas) {
      ring(canvas, canvas.box().scaled(0.92), jewel);
      sparkle(canvas, canvas.box().at(0.62, 0.2), 12);
    });
  }
}

}  // namespace brisolt::art
