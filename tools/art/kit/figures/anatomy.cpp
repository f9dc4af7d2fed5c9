/*
 * Builds an animal's head, horns, tail and wings out of simple solids. add_muzzle assembles the
 * head: it lays down the skull, chooses a beak or jaws, adds ears and eyes on both sides, then
 * passes the horns on to add_horns. Nothing is kept between calls, so place and size come from
 * whatever joint the caller has opened on the model. Paired parts multiply their x by a side `s`
 * so that one set of numbers serves both sides, and the tail and wings take their pose from a
 * Motion.
 */
#include "art/kit/figures/anatomy.h"

namespace brisolt::art::figures {
namespace {

void add_ear(Model& m, Ears ears, double s, Material coat) {
  if (ears == Ears::pointed) m.limb({{0.55 * s, -0.25, 0.7}, 0.32}, {{0.78 * s, -0.35, 1.5}, 0.05}, coat);
  if (ears == Ears::round) m.ball({0.72 * s, -0.2, 0.8}, {0.34, 0.2, 0.34}, coat);
  if (ears == Ears::drooping) m.ball({1.15 * s, -0.2, 0.25}, {0.48, 0.18, 0.26}, coat);
}

// The upper jaw is fixed to the skull and reaches `tip`, which is 1.5 at the default length of 1.
// The teeth are measured from the same `tip` and `width`, so they follow a change of either.
void add_jaws(Model& m, const Muzzle& muzzle, Material coat, Material chin, double gape) {
  const double tip = 0.5 + muzzle.length, width = muzzle.width;
  m.limb({{0, 0.3, -0.1}, 0.76}, {{0, tip, -0.24}, width}, coat);
  if (muzzle.fangs) {
    m.ball({0, tip + 0.8 * width, -0.24 + 0.4 * width}, {0.22, 0.17, 0.16}, coat.color.darker(0.7));
  } else {
    m.ball({0, tip + 0.25 * width, -0.28}, {1.03 * width, 0.9 * width, 0.95 * width}, chin);
  }
  // The hinge sits low in the skull, and only what is inside this joint moves. Positive pitch
  // turns the front end down, so the jaw goes from 0.1 when shut to 0.75 at full gape.
  m.on({.at = {0, 0.1, -0.5}, .pitch = 0.1 + 0.65 * gape}, [&] {
    m.limb({{}, 0.52}, {{0, tip - 0.15, 0}, 0.62 * width}, chin);
    if (muzzle.fangs) m.limb({{0, 0, 0.25}, 0.4}, {{0, tip - 0.3, 0.2}, 0.4 * width}, 0xb83a45);
  });
  if (!muzzle.fangs) return;
  both_sides([&](double s) {
    // Two fangs a side. The one set 0.42 further back is shorter: it drops 0.62 - 0.3 * 0.42,
    // about 0.49.
    for (const double back : {0.0, 0.42}) {
      const Vec root{0.72 * width * s, tip + 0.2 - back, -0.24 - 0.5 * width};
      m.spike({root, 0.14}, root + Vec{0, 0.03, -0.62 + 0.3 * back}, palette::white);
    }
  });
}

void add_wing(Model& m, Wings wings, double s, Color bones, Color web) {
  const Vec wrist{0.55 * s, 0.12, 0.62};
  const std::array<Vec, 4> tips{
      {{1.5 * s, -0.15, 0.85}, {1.3 * s, -0.5, 0.3}, {0.85 * s, -0.62, -0.05}, {0.05 * s, -0.5, -0.1}}};
  m.limb({{}, 0.08}, {wrist, 0.06}, bones);
  if (wings == Wings::feathered) {
    for (int i = 0; i < 9; ++i) {
      // Nine feathers walk along the three stretches between the four tips, three to a stretch.
      // For i = 4 the tip lies a third of the way from tips[1] to tips[2], and the root at 0.6 of
      // the wrist. A tenth feather would read past the end of `tips`.
      const Vec tip = tips[i / 3] + (tips[i / 3 + 1] - tips[i / 3]) * (i % 3 / 3.0);
      const Vec root = wrist * (1 - i / 10.0);
      m.tube({{root, 0.09}, {root + (tip - root) * 0.65, 0.11}, {tip, 0.03}}, i % 2 == 0 ? web : web.darker(0.12));
    }
    return;
  }
  m.spike({wrist, 0.055}, wrist + Vec{0, 0.1, 0.2}, kBone);
  m.plate({wrist, tips.back(), {}}, web);
  for (std::size_t i = 0; i + 1 < tips.size(); ++i) {
    // The web's edge is drawn in towards the wrist, to 78% of the way out to the midpoint between
    // two tips, so that it curves inwards between the fingers.
    const Vec scallop = wrist + ((tips[i] + tips[i + 1]) * 0.5 - wrist) * 0.78;
    m.plate({wrist, tips[i], scallop, tips[i + 1]}, web);
    m.limb({wrist, 0.05}, {tips[i], 0.018}, bones);
  }
}

}  // namespace

void add_glaring_eye(Model& m, Vec at, double side, Color color, Material brow) {
  m.ball(at, {0.22, 0.2, 0.18}, glow(color));
  // The end nearer the middle of the face is the lower one, which gives the scowl. `side` must
  // match the sign of the eye's x, or the brow slants the other way.
  m.limb({at + Vec{-0.2 * side, 0.16, 0.1}, 0.1}, {at + Vec{0.22 * side, -0.08, 0.3}, 0.1}, brow);
}

void add_muzzle(Model& m, const Muzzle& muzzle, Material coat, Material chin, double gape) {
  m.ball({}, {0.95, 1.05, 0.95}, coat);
  // A beak takes the place of the jaws even when `fangs` is set. In that case `fangs` only changes
  // the eyes, and `chin` and `width` have no effect.
  if (muzzle.beak) {
    m.tube({{{0, 0.7, 0}, 0.52}, {{0, 1.45, -0.1}, 0.34}, {{0, 1.75, -0.65}, 0.04}}, palette::gold);
    m.spike({{0, 0.6, -0.45}, 0.34}, {0, 1.45, -0.55 - 0.7 * gape}, palette::gold);
  } else {
    add_jaws(m, muzzle, coat, chin, gape);
  }
  both_sides([&](double s) {
    add_ear(m, muzzle.ears, s, coat);
    if (muzzle.fangs) return add_glaring_eye(m, {0.55 * s, 0.66, 0.42}, s, muzzle.eyes, coat.color.darker(0.45));
    m.ball({0.68 * s, 0.58, 0.34}, 0.17, muzzle.eyes);
  });
  // Nose horns and tusks move forward with the length of the muzzle, while the other kinds stay on
  // the skull.
  m.on({{0, muzzle.horns == Horns::nose || muzzle.horns == Horns::tusks ? muzzle.length : 0, 0}},
       [&] { add_horns(m, muzzle.horns); });
}

void add_horns(Model& m, Horns horns) {
  if (horns == Horns::unicorn) m.spike({{0, 0.4, 0.7}, 0.24}, {0, 1.4, 2.7}, metal(palette::gold));
  if (horns == Horns::nose) {
    m.tube({{{0, 0.65, 0.2}, 0.4}, {{0, 0.95, 1}, 0.24}, {{0, 0.85, 1.8}, 0.03}}, kBone);
    m.spike({{0, -0.1, 0.4}, 0.28}, {0, -0.05, 1.3}, kBone);
  }
  // The unicorn's and the nose horns stand on the midline, so they are added once, above. What
  // follows comes in pairs.
  both_sides([&](double s) {
    const auto horn = [&](Knot root, Knot bend, Vec tip) { m.tube({root, bend, {tip, 0.03}}, kBone); };
    if (horns == Horns::bull) horn({{0.6 * s, 0, 0.6}, 0.28}, {{1.45 * s, 0.1, 0.9}, 0.21}, {1.5 * s, 0.45, 1.75});
    if (horns == Horns::swept)
      horn({{0.45 * s, -0.1, 0.7}, 0.27}, {{0.75 * s, -0.7, 1.35}, 0.18}, {0.7 * s, -1.3, 2.1});
    if (horns == Horns::tusks)
      horn({{0.45 * s, 0.2, -0.5}, 0.19}, {{0.85 * s, 0.8, -0.3}, 0.16}, {0.8 * s, 1.05, 0.55});
    if (horns == Horns::ram) {
      m.tube({{{0.45 * s, 0.1, 0.75}, 0.34},
              {{1 * s, -0.5, 1.05}, 0.33},
              {{1.3 * s, -0.85, 0.2}, 0.27},
              {{1.35 * s, -0.2, -0.4}, 0.19},
              {{1.45 * s, 0.5, 0}, 0.04}},
             0xcdb488);
    }
    if (horns == Horns::antlers) {
      horn({{0.4 * s, -0.1, 0.8}, 0.15}, {{1.2 * s, -0.4, 1.8}, 0.13}, {1.4 * s, -0.3, 3.1});
      m.spike({{0.75 * s, -0.25, 1.3}, 0.13}, {0.6 * s, 0.5, 2.1}, kBone);
      m.spike({{1.2 * s, -0.4, 1.8}, 0.13}, {2.1 * s, -0.5, 2.4}, kBone);
      m.spike({{1.3 * s, -0.4, 2.2}, 0.11}, {0.7 * s, -0.1, 2.9}, kBone);
    }
  });
}

void add_tail(Model& m, Tail tail, Material coat, Material hair, Motion motion) {
  // The far end swings twice as wide as the middle and at another point of the wave, so the tail
  // bends instead of turning as a stiff rod.
  const double sway = 0.1 * motion.wave(), flick = 0.2 * motion.wave(-0.2);
  switch (tail) {
    case Tail::none: return;
    case Tail::tuft:
      m.tube({{{}, 0.045}, {{sway, -0.22, -0.15}, 0.035}, {{flick, -0.3, -0.55}, 0.03}}, coat);
      return m.ball({flick, -0.3, -0.62}, {0.08, 0.08, 0.14}, hair);
    case Tail::bushy:
      return m.tube({{{}, 0.07}, {{sway, -0.35, 0}, 0.16}, {{flick, -0.65, 0.1}, 0.14}, {{flick, -0.9, 0.3}, 0.02}},
                    hair);
    case Tail::flowing:
      return m.tube(
          {{{}, 0.06}, {{sway, -0.25, -0.05}, 0.13}, {{flick, -0.38, -0.45}, 0.14}, {{flick, -0.45, -0.85}, 0.03}},
          hair);
    case Tail::reptile:
      m.tube({{{0, 0.1, -0.1}, 0.24},
              {{sway, -0.45, -0.3}, 0.16},
              {{flick, -0.95, -0.25}, 0.09},
              {{2 * flick, -1.2, 0.1}, 0.04}},
             coat);
      // The barb starts at the tube's last knot and shares its 2 * flick, so the two must change
      // together.
      return m.spike({{2 * flick, -1.2, 0.08}, 0.11}, {2.2 * flick, -1.28, 0.42}, hair);
  }
}

void add_wings(Model& m, Wings wings, Color bones, Color web, Motion motion) {
  if (wings == Wings::none) return;
  const double beat = (motion.action == Action::idle ? 0.16 : 0.36) * motion.wave(0.1);
  both_sides([&](double s) {
    // The roll is multiplied by the side so that both wings rise and fall together.
    m.on({.at = {0.1 * s, 0, 0}, .pitch = -0.55, .roll = (beat - 0.15) * s},
         [&] { add_wing(m, wings, s, bones, web); });
  });
}

}  // namespace brisolt::art::figures
