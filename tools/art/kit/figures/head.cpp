/*
 * Builds a head in layers round a skull of radius 1, looking along y: a face, then hair, beard,
 * horns and hat. The layers share no state but the model; they fit because their sizes and offsets
 * are all chosen against that skull, so changing one face or hat can make another piece poke
 * through. `add_head` turns the motion into a single `gape` value that opens the mouths of some
 * faces, and hands the motion itself on to the hat, where the flames use it.
 */
#include "art/kit/figures/head.h"

#include "art/kit/figures/gear.h"

namespace brisolt::art::figures {
namespace {

const Material kSteel = metal(0xb9c4d2);
const Material kGold = metal(palette::gold);
constexpr Color kHollow = 0x1c1420;

// The eyes are centred just under the skin at about 0.95 from the middle, so their front parts
// show as flat spots. This face has no mouth to open and takes no `gape`.
void human_face(Model& m, Material skin) {
  m.ball({}, 1, skin);
  m.ball({0, 0.98, -0.16}, 0.19, mix(skin.color, palette::red, 0.15));
  both_sides([&](double s) {
    m.ball({0.38 * s, 0.87, 0.08}, {0.12, 0.1, 0.17}, palette::ink);
    m.ball({0.98 * s, 0, -0.1}, 0.2, skin);
  });
}

void brutish_face(Model& m, const Head& head, Material skin, double gape) {
  m.ball({}, {1, 0.95, 0.95}, skin);
  // The hollow grows downwards as the jaw below it drops, which keeps the gap between them dark.
  // At a `gape` of 1 the jaw's top sinks from -0.32 to -0.57, while the hollow reaches down to
  // -0.8.
  m.ball({0, 0.62, -0.4}, {0.6, 0.4, 0.2 + 0.2 * gape}, kHollow);
  m.ball({0, 0.35, -0.68 - 0.25 * gape}, {0.85, 0.75, 0.36}, skin);
  m.ball({0, 0.95, -0.05}, {0.26, 0.24, 0.2}, skin.color.darker(0.12));
  both_sides([&](double s) {
    // The tusks drop by the same 0.25 * `gape` as the jaw, so they stay planted in it.
    m.spike({{0.45 * s, 0.92, -0.6 - 0.25 * gape}, 0.14}, {0.56 * s, 1.08, -0.05 - 0.25 * gape}, kBone);
    m.limb({{0.9 * s, -0.1, 0}, 0.26}, {{1.6 * s, -0.35, 0.4}, 0.04}, skin);
    if (head.face == Face::brute) add_glaring_eye(m, {0.42 * s, 0.76, 0.22}, s, head.eyes, skin.color.darker(0.45));
  });
  // The brute got its pair of eyes inside the loop; the cyclops gets one in the middle, whose
  // colours are fixed and don't follow `head.eyes`.
  if (head.face != Face::cyclops) return;
  m.ball({0, 0.68, 0.34}, {0.42, 0.34, 0.34}, glow(palette::plaster));
  m.ball({0, 0.94, 0.34}, 0.17, palette::ink);
}

void skull_face(Model& m, const Head& head, double gape) {
  m.ball({0, 0, 0.1}, {0.95, 1, 0.9}, kBone);
  m.ball({0, 0.4, -0.7 - 0.2 * gape}, {0.58, 0.52, 0.3}, kBone);
  m.ball({0, 0.9, -0.22}, 0.13, kHollow);
  for (const double x : {-0.25, 0.0, 0.25}) m.limb({{x, 0.86, -0.5}, 0.035}, {{x, 0.88, -0.72}, 0.035}, kHollow);
  both_sides([&](double s) {
    m.ball({0.38 * s, 0.74, 0.14}, {0.3, 0.24, 0.3}, kHollow);
    // Set further forward than its socket, reaching y = 1.04 against 0.98, or the dark ball would
    // swallow the glow.
    m.ball({0.4 * s, 0.92, 0.14}, 0.12, glow(head.eyes));
  });
}

void pumpkin_face(Model& m, const Head& head) {
  // Nine overlapping ribs, 40 degrees apart, with the first one facing ahead. Each reaches 0.55 +
  // 0.6 = 1.15 from the axis, which is why the cut-out eyes and mouth lie at about that depth.
  for (int i = 0; i < 9; ++i) {
    m.on({.yaw = i * tau / 9}, [&] { m.ball({0, 0.55, 0}, {0.52, 0.6, 0.92}, 0xee8420); });
  }
  m.tube({{{0, 0, 0.7}, 0.2}, {{0.05, 0, 1.15}, 0.13}, {{0.3, -0.1, 1.35}, 0.1}}, palette::foliage);
  both_sides([&](double s) {
    m.plate({{0.14 * s, 1.2, 0.08}, {0.72 * s, 1.04, 0.12}, {0.52 * s, 1.02, 0.55}}, glow(head.eyes));
    // Half of the mouth. Its two corners at x = 0 don't change with `s`, so the mirrored halves
    // meet without a gap.
    m.plate({{0.25 * s, 1.14, -0.5},
             {0, 1.1, -0.6},
             {0, 1.2, -0.22},
             {0.2 * s, 1.18, -0.36},
             {0.36 * s, 1.14, -0.2},
             {0.8 * s, 0.98, -0.14},
             {0.5 * s, 1, -0.55}},
            glow(head.eyes));
  });
}

// `skin` has no effect on the skull, the pumpkin and the shadow, which bring their own colours.
// `gape` moves the brute, the cyclops and the skull, and is passed on to the muzzle.
void add_face(Model& m, const Head& head, Material skin, double gape) {
  switch (head.face) {
    case Face::human: return human_face(m, skin);
    case Face::brute:
    case Face::cyclops: return brutish_face(m, head, skin, gape);
    case Face::skull: return skull_face(m, head, gape);
    case Face::pumpkin: return pumpkin_face(m, head);
    case Face::animal: return add_muzzle(m, head.muzzle, skin, skin.color.lighter(0.3), gape);
    case Face::shadow:
      m.ball({}, 0.98, kHollow);
      return both_sides([&](double s) { m.ball({0.36 * s, 0.86, 0}, {0.2, 0.12, 0.13}, glow(head.eyes)); });
  }
}

void add_beard(Model& m, const Head& head) {
  const Material hair = rough(head.hair);
  m.ball({0, 0.3, -0.68}, {0.88, 0.68, 0.5}, hair);
  // The lower end sinks by 1.1 for each unit of length: a beard of 1 ends at z = -1.8, plus the
  // rounding of the tip.
  m.limb({{0, 0.5, -0.8}, 0.56}, {{0, 0.8, -0.7 - 1.1 * head.beard}, 0.28}, hair);
  // The moustache and eyebrows are placed for the human face, so the other faces stop here.
  if (head.face != Face::human) return;
  both_sides([&](double s) {
    m.limb({{0.08 * s, 0.98, -0.36}, 0.14}, {{0.55 * s, 0.85, -0.55}, 0.09}, head.hair.darker(0.15));
    m.limb({{0.16 * s, 0.96, 0.24}, 0.09}, {{0.6 * s, 0.74, 0.4}, 0.08}, head.hair.darker(0.15));
  });
}

void dome(Model& m, Material material, double top = 1.2) {
  m.lathe({{1.08, 0.3}, {1.06, 0.55}, {0.82, 0.9}, {0.4, 1.12}, {0, top}}, material);
}

// The inner ring stays at 0.9 for any `radius`, tucked inside the dome, which is 1.06 wide at that
// height. A kettle hat of 1.5 steps in through 1.2 to 0.9.
void brim(Model& m, double radius, Material material) {
  m.lathe({{radius, 0.28}, {radius * 0.8, 0.42}, {0.9, 0.55}}, material);
}
void band(Model& m, Material material) { m.lathe({{1.1, 0.26}, {1.15, 0.4}, {1.08, 0.56}}, material); }

void plume(Model& m, Color color) {
  m.tube({{{0, 0.1, 1.1}, 0.16}, {{0, -0.3, 1.7}, 0.34}, {{0, -1.05, 1.6}, 0.3}, {{0, -1.5, 0.9}, 0.06}}, color);
}

void great_helm(Model& m, Color color) {
  m.lathe({{1.05, -0.9}, {1.2, -0.2}, {1.15, 0.6}, {0.75, 1.05}, {0, 1.2}}, kSteel);
  // Follows the curve of the helm at about its own radius, so half of the tube's thickness stands
  // out as a dark slit. The gold strip added next reaches slightly further forward and crosses it.
  m.tube({{{-0.8, 0.85, 0.12}, 0.11}, {{0, 1.16, 0.1}, 0.12}, {{0.8, 0.85, 0.12}, 0.11}}, kHollow);
  m.limb({{0, 1.2, 0.5}, 0.1}, {{0, 1.15, -0.7}, 0.1}, kGold);
  plume(m, color);
}

void crown(Model& m) {
  m.lathe({{0.86, 0.5}, {0.88, 0.75}, {0.95, 1}}, kGold);
  for (int i = 0; i < 7; ++i)
    m.on({.yaw = i * tau / 7}, [&] { m.spike({{0, 0.85, 0.9}, 0.24}, {0, 1.05, 1.6}, kGold); });
}

void add_hat(Model& m, Hat hat, Color color, Motion motion) {
  switch (hat) {
    case Hat::none: return;
    case Hat::helmet:
      dome(m, kSteel, 1.45);
      band(m, kGold);
      return m.limb({{0, 1.12, 0.35}, 0.1}, {{0, 1.14, -0.1}, 0.08}, kSteel);
    case Hat::kettle: dome(m, kSteel); return brim(m, 1.5, kSteel);
    case Hat::great_helm: return great_helm(m, color);
    case Hat::horned_helmet:
      dome(m, metal(palette::iron));
      band(m, metal(palette::bronze));
      // These come on top of whatever `head.horns` has already added.
      return add_horns(m, Horns::bull);
    case Hat::hood:
      // The ball-shaped front end is wider than the skull but set back, so the face comes through
      // it; at z = 0 the skin shows from about y = 0.33 forwards.
      m.tube({{{0, -0.26, 0.12}, 1.12}, {{0, -0.8, 0.55}, 0.66}, {{0, -1.5, 0.5}, 0.1}}, color);
      return m.lathe({{1.5, -1.45}, {1.25, -0.95}, {0.6, -0.7}}, color, 0.8);
    case Hat::cap: return m.ball({0.1, -0.08, 0.68}, {1.12, 1.12, 0.52}, color);
    case Hat::feathered:
      m.ball({0, 0, 0.72}, {1.25, 1.25, 0.48}, color);
      return m.on({{0.6, 0, -0.2}}, [&] { plume(m, palette::snow); });
    case Hat::straw: dome(m, rough(palette::thatch)); return brim(m, 1.8, rough(palette::thatch));
    case Hat::kerchief:
      m.ball({0, -0.2, 0.22}, 1.04, color);
      return both_sides([&](double s) { m.limb({{0, -1.1, 0}, 0.22}, {{0.3 * s, -1.45, -0.6}, 0.08}, color); });
    case Hat::turban:
      m.ball({0, -0.05, 0.62}, {1.22, 1.22, 0.5}, color);
      m.ball({0, -0.05, 1}, {0.88, 0.88, 0.48}, color);
      return m.ball({0, 1.08, 0.75}, 0.2, kGold);
    case Hat::pointed:
      brim(m, 1.55, color);
      return m.tube({{{0, -0.1, 0.6}, 0.86}, {{0, -0.2, 1.6}, 0.5}, {{0.2, -0.5, 2.4}, 0.22}, {{0.6, -0.9, 2.4}, 0.05}},
                    color);
    case Hat::crown: return crown(m);
    case Hat::flames: return m.on({{0, -0.15, 0.35}}, [&] { add_flame(m, color, 2.1, motion); });
    case Hat::toadstool:
      m.lathe({{1, 0.55}, {1.9, 0.55}, {1.75, 1}, {1.1, 1.55}, {0, 1.8}}, color);
      for (int i = 0; i < 8; ++i) {
        // Pitch is applied before yaw, so each spot is first tipped away from the axis and then
        // carried round. The pitch alternates between 0.35 and 0.85, giving two rings of four, and
        // the flat side of each spot tilts with the cap.
        m.on({.at = {0, 0, -0.3}, .pitch = 0.35 + i % 2 * 0.5, .yaw = i * tau / 8}, [&] {
          m.ball({0, 0, 2.1}, {0.28, 0.28, 0.1}, palette::snow);
        });
      }
  }
}

}  // namespace

// `head.size` isn't applied here; the pieces come out for a skull of radius 1.
void add_head(Model& m, const Head& head, Material skin, Motion motion) {
  // The mouth opens during a fight and just for the positive part of the blow; a negative one
  // counts as 0, since the jaws are built for a `gape` that doesn't go below it.
  add_face(m, head, skin, std::max(0.0, motion.action == Action::fight ? motion.blow() : 0));
  // Set back and slightly up, this ball covers the crown and the back but reaches only y = 0.78 in
  // front, leaving the face bare.
  if (head.face == Face::human && head.hair.a > 0) m.ball({0, -0.2, 0.16}, {1.03, 0.98, 0.96}, head.hair);
  if (head.beard > 0) add_beard(m, head);
  add_horns(m, head.horns);
  add_hat(m, head.hat, head.hat_color, motion);
}

}  // namespace brisolt::art::figures
