/*
 * Builds hand-held objects out of `Model` pieces, with shafts running along z through the gripping
 * point. `add_gear` picks the builder, and the pole weapons share one shaft and differ just in
 * what `add_pole_head` puts on top. `motion` reaches the banner, the bow and the flame, which
 * change shape with it, while the other objects come out rigid. `add_flame` also serves the
 * burning hat in head.cpp, so a change to it shows in both places.
 */
#include "art/kit/figures/gear.h"

namespace brisolt::art::figures {
namespace {

const Material kBlade = metal(0xd5dde6);
const Material kIron = metal(palette::iron);
const Material kGold = metal(palette::gold);

// Both lengths are given as positive distances from the grip; `below` is negated here.
void haft(Model& m, double below, double above) {
  m.limb({{0, 0, -below}, 0.034}, {{0, 0, above}, 0.034}, palette::wood);
}

void sword(Model& m) {
  m.limb({{0, 0, -0.13}, 0.04}, {{0, 0, 0.1}, 0.03}, palette::dark_wood);
  m.limb({{0, -0.15, 0.12}, 0.035}, {{0, 0.15, 0.12}, 0.035}, kGold);
  // `lathe` flattens along y, so the quarter turn puts the thin side across x and the cutting
  // edges fore and aft. At its widest the blade reaches 0.075 along y but just 0.075 * 0.45 =
  // 0.034 along x.
  m.on({.yaw = pi / 2}, [&] { m.lathe({{0.065, 0.12}, {0.075, 0.5}, {0.07, 0.8}, {0, 0.98}}, kBlade, 0.45); });
}

void axe(Model& m) {
  haft(m, 0.2, 0.8);
  // `plate` fans out from the first corner, so that corner is the inward bend near the shaft, from
  // which the whole outline is in view.
  m.plate({{0, 0.1, 0.66},
           {0, 0, 0.58},
           {0, 0.16, 0.55},
           {0, 0.3, 0.4},
           {0, 0.38, 0.65},
           {0, 0.32, 0.9},
           {0, 0.16, 0.76},
           {0, 0, 0.74}},
          kBlade);
  m.spike({{0, 0, 0.66}, 0.07}, {0, -0.22, 0.66}, kIron);
}

// Turns 2.4 radians from one stud to the next while the height cycles through -0.5, 0.1 and 0.7,
// which scatters them over the head. Each base is sunk to 0.8 of the radius so that its open end
// stays hidden; on the mace, studs run from 0.12 to 0.26 from the centre.
void studded(Model& m, Knot head, Material studs) {
  for (int i = 0; i < 7; ++i) {
    const Point out = polar(i * 2.4, 1);
    const Vec direction = Vec{out.x, out.y, i % 3 * 0.6 - 0.5}.unit();
    m.spike({head.at + direction * (0.8 * head.radius), 0.05}, head.at + direction * (head.radius + 0.11), studs);
  }
}

void banner(Model& m, Color color, Motion motion) {
  haft(m, 0.7, 2);
  m.spike({{0, 0, 2}, 0.07}, {0, 0, 2.24}, kGold);
  const auto cloth = [&](double u, double v) {
    // The length factor is 0.78 halfway down the cloth and 1.03 at its upper and lower edges,
    // which cuts a notch into the free end. At `u` = 0 the length is 0, so the wave can't pull the
    // cloth off the pole.
    const double length = u * (0.78 + 0.5 * std::abs(v - 0.5));
    return Vec{length * (0.2 + 0.55 * u + 0.12 * motion.wave(-1.2 * u)), length * (0.25 * u - 1),
               1.95 - 0.62 * v - 0.1 * u * u};
  };
  // The stripe is chosen by height before any joint is applied, so it stays on the cloth however
  // the banner is held. Colours are set per vertex: along the pole, rows 5 to 7 of the 12 fall
  // inside the stripe, and a much narrower one could slip between rows.
  m.surface(10, 12, cloth, [&](Vec at, Vec) { return std::abs(at.z - 1.62) < 0.075 ? palette::trim : color; });
}

void bow(Model& m, Motion motion) {
  const Vec top{0, -0.2, 0.62}, bottom{0, -0.2, -0.62};
  // A negative blow draws the string back; at -1 the nock sits at y = -0.5. From 0 upwards it lies
  // in line with the tips, so the string is straight, and the arrow below is left out.
  const Vec nock{0, -0.2 - 0.3 * std::max(0.0, -motion.blow()), 0};
  m.tube({{bottom, 0.02}, {{0, -0.04, -0.33}, 0.035}, {{0, 0.02, 0}, 0.04}, {{0, -0.04, 0.33}, 0.035}, {top, 0.02}},
         palette::wood);
  for (const Vec tip : {top, bottom}) m.limb({tip, 0.008}, {nock, 0.008}, palette::plaster);
  if (motion.blow() < 0) m.limb({nock, 0.02}, {nock + Vec{0, 0.8, 0}, 0.02}, palette::plaster);
}

void heater_shield(Model& m, Color color) {
  const auto face = [&](double size, double y, Material material) {
    const auto point = [&](double u, double v) {
      // Nearly full width at the top, narrowing to a point at the bottom. The extra 0.0001 keeps
      // the root's argument above zero at `v` = 1, where a sliver of width remains.
      const double x = (2 * u - 1) * 0.29 * size * std::sqrt(1.0001 - v * v * v);
      return Vec{x, y - x * x, (0.33 - 0.76 * v) * size};
    };
    m.surface(6, 8, point, material);
  };
  // Both faces bend back by the same x * x, so the smaller one stays 0.01 ahead of the gold one,
  // whose uncovered margin forms the rim.
  face(1.08, 0.1, kGold);
  face(0.88, 0.11, color);
  m.box({0, 0.11, -0.02}, {0.08, 0.02, 0.56}, palette::plaster);
  m.box({0, 0.1, 0.09}, {0.42, 0.03, 0.08}, palette::plaster);
}

void round_shield(Model& m, Color color) {
  // Each disc reaches further ahead than the one before, to y = 0.12, 0.16 and 0.22, so the
  // smaller ones stand out in front.
  m.ball({0, 0.08, 0}, {0.35, 0.04, 0.35}, kIron);
  m.ball({0, 0.11, 0}, {0.29, 0.05, 0.29}, color);
  m.ball({0, 0.14, 0}, 0.08, kBlade);
}

void basket(Model& m) {
  m.lathe({{0, -0.44}, {0.16, -0.43}, {0.22, -0.3}, {0.23, -0.2}}, rough(palette::thatch));
  m.tube({{{0, -0.22, -0.2}, 0.02}, {{0, 0, 0}, 0.02}, {{0, 0.22, -0.2}, 0.02}}, palette::wood);
  for (int i = 0; i < 3; ++i) m.ball({0.1 * std::cos(i * 2.1), 0.1 * std::sin(i * 2.1), -0.19}, 0.09, palette::red);
}

// Expects the shaft from `add_gear`, which ends at 1.35; the pieces start at or below that height
// to overlap it. The last branch takes whatever isn't named above it, which for the present caller
// is the staff.
void add_pole_head(Model& m, Gear gear, Color color) {
  if (gear == Gear::spear) {
    m.lathe({{0.03, 1.35}, {0.085, 1.48}, {0, 1.82}}, kBlade);
    m.ball({0, 0, 1.31}, 0.06, color);
  } else if (gear == Gear::pitchfork) {
    for (const double y : {-0.14, 0.0, 0.14})
      m.tube({{{0, 0, 1.3}, 0.03}, {{0, y, 1.42}, 0.025}, {{0, y, 1.75}, 0.012}}, kIron);
  } else if (gear == Gear::hoe) {
    m.box({0, 0.12, 1.33}, {0.2, 0.28, 0.04}, kIron);
  } else if (gear == Gear::scythe) {
    m.plate({{0, 0.3, 1.36}, {0, 0, 1.2}, {0, 0.4, 1.22}, {0, 0.8, 1.02}, {0, 0.5, 1.37}, {0, 0, 1.42}}, kBlade);
  } else {
    m.ball({0, 0, 1.33}, 0.07, kGold);
    m.ball({0, 0, 1.5}, {0.12, 0.12, 0.15}, glow(color));
  }
}

}  // namespace

void add_flame(Model& m, Color color, double height, Motion motion) {
  for (int i = 0; i < 3; ++i) {
    const Point out = polar(i * tau / 3, 0.16 * height);
    const double sway = 0.12 * height * motion.wave(i / 3.0, 2);
    const double tall = height * (0.85 + 0.2 * motion.wave(i * 0.4));
    // The middle leans one way and the tip the other by the same `sway`, while the foot stays put,
    // so each tongue bends like an S.
    m.tube({{{out.x, out.y, 0.15 * height}, 0.22 * height},
            {{out.x - sway, out.y, 0.55 * tall}, 0.14 * height},
            {{out.x + sway, out.y, tall}, 0.01}},
           glow(color));
  }
}

void add_gear(Model& m, Gear gear, Color color, Motion motion) {
  switch (gear) {
    case Gear::none: return;
    case Gear::sword: return sword(m);
    case Gear::axe: return axe(m);
    case Gear::club:
      m.limb({{0, 0, -0.12}, 0.045}, {{0, 0, 0.72}, 0.15}, rough(palette::wood));
      return studded(m, {{0, 0, 0.68}, 0.14}, palette::plaster);
    case Gear::mace:
      haft(m, 0.15, 0.6);
      m.ball({0, 0, 0.68}, 0.15, kIron);
      return studded(m, {{0, 0, 0.68}, 0.15}, kBlade);
    case Gear::hammer: haft(m, 0.15, 0.6); return m.box({0, 0, 0.6}, {0.2, 0.38, 0.2}, metal(palette::steel));
    case Gear::pick:
      haft(m, 0.15, 0.75);
      return m.tube({{{0, -0.34, 0.6}, 0.01}, {{0, 0, 0.72}, 0.06}, {{0, 0.38, 0.58}, 0.01}}, metal(palette::steel));
    case Gear::torch: haft(m, 0.15, 0.5); return m.on({{0, 0, 0.48}}, [&] { add_flame(m, 0xff9a26, 0.45, motion); });
    case Gear::banner: return banner(m, color, motion);
    case Gear::bow: return bow(m, motion);
    case Gear::shield: return heater_shield(m, color);
    case Gear::round_shield: return round_shield(m, color);
    case Gear::basket: return basket(m);
    case Gear::sack:
      return m.lathe({{0, -0.56}, {0.2, -0.5}, {0.24, -0.33}, {0.15, -0.14}, {0.04, -0.04}, {0.1, 0.08}}, 0xcdb488);
    case Gear::spear:
    case Gear::pitchfork:
    case Gear::hoe:
    case Gear::scythe:
    case Gear::staff: haft(m, 0.7, 1.35); return add_pole_head(m, gear, color);
  }
}

}  // namespace brisolt::art::figures
