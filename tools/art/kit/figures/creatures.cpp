/*
 * Models the monsters, with one add_creature overload for each kind. Each turns the Motion into a
 * pose, where `blow` drives the strike and `wave` the breathing and swaying, then adds parts
 * inside nested joints so that whatever a part carries moves with it. Heads, eyes, horns, tails
 * and wings come from the shared anatomy functions, scaled down to fit. Random shapes use fixed
 * seeds, so they do not change from one frame to the next.
 */
#include "art/kit/figures/creatures.h"

#include "art/kit/random.h"

namespace brisolt::art::figures {
namespace {

constexpr Color kMaw = 0x4a1420;

void serpent_neck(Model& m, const Serpent& serpent, double thickness, Motion motion) {
  const double blow = motion.blow(), sway = 0.12 * motion.wave();
  // A strike carries the head forward and down. In the wind-up it only draws back, since max drops
  // a negative blow from the height.
  const Vec head{sway, 0.3 + 0.55 * blow, 1.85 - 0.3 * std::max(0.0, blow)};
  const std::vector<Knot> spine{{{0, 0.1, 0.45}, thickness},
                                {{-sway, 0.32, 0.9}, thickness},
                                {{0, 0.25 * blow, 1.45}, 0.85 * thickness},
                                {head, 0.75 * thickness}};
  m.tube(spine, rough(serpent.scales));
  std::vector<Knot> belly = spine;
  // The belly is the same tube, thinner and pushed forward. It reaches 0.42 + 0.72 = 1.14 radii to
  // the front, so only a strip shows there and the rest stays buried in the neck.
  for (Knot& knot : belly) knot = {knot.at + Vec{0, 0.42 * knot.radius, -0.03}, 0.72 * knot.radius};
  m.tube(belly, serpent.belly);
  if (serpent.hood) m.ball(spine[2].at + Vec{0, -0.02, 0.1}, {0.55, 0.12, 0.52}, serpent.scales.darker(0.15));
  const Muzzle muzzle{
      .length = 0.7, .width = 0.62, .ears = Ears::none, .horns = serpent.horns, .fangs = true, .eyes = 0xffd820};
  m.on({.at = head + Vec{0, 0.1, 0.05}, .scale = 1.15 * thickness},
       [&] { add_muzzle(m, muzzle, serpent.scales, serpent.belly, std::max(0.35, blow)); });
}

void worm(Model& m, const Worms& worms, Motion motion) {
  constexpr int rings = 8;
  for (int i = 0; i < 7; ++i)
    add_boulder(m, {0.45 * std::cos(i * 0.9), 0.45 * std::sin(i * 0.9), 0.03}, {0.24, 0.24, 0.17}, worms.mound, i);
  Vec at;
  for (int i = 0; i <= rings; ++i) {
    const double t = 1.0 * i / rings;
    // The cube of t leaves the lunge to the upper rings: halfway up, only an eighth of it applies.
    // After the loop `at` holds the top ring, and the mouth and teeth are placed from it.
    at = {0.12 * t * motion.wave(t), (0.55 + 0.4 * motion.blow()) * t * t * t - 0.15 * std::sin(t * pi),
          1.5 * std::sin(t * 1.35)};
    m.ball(at, 0.32, i % 2 == 0 ? worms.hide : worms.hide.darker(0.15));
  }
  m.ball(at + Vec{0, 0.18, 0}, {0.24, 0.18, 0.24}, kMaw);
  for (int i = 0; i < 8; ++i) {
    const Point out = polar(i * tau / 8, 0.24);
    m.spike({at + Vec{out.x, 0.24, out.y}, 0.06}, at + Vec{0.65 * out.x, 0.52, 0.65 * out.y}, kBone);
  }
}

void pincer(Model& m, Color shell, double s, Motion motion) {
  const Vec wrist{0.72 * s, 1 + 0.25 * motion.blow(), 0.65 - 0.3 * motion.blow() + 0.06 * motion.wave(0.25 * s)};
  // The offset depends on the side, so the two claws do not open in step.
  const double open = 0.17 + 0.08 * motion.wave(0.25 * s);
  m.tube({{{0.25 * s, 0.4, 0.55}, 0.1}, {{0.75 * s, 0.55, 0.55}, 0.1}, {wrist, 0.21}}, shell);
  // `jaw` mirrors the two fingers of one claw about its wrist. It is separate from `s`, which says
  // which claw this is.
  both_sides([&](double jaw) {
    m.tube(
        {{wrist, 0.17}, {wrist + Vec{jaw * open, 0.33, 0.05}, 0.12}, {wrist + Vec{0.3 * jaw * open, 0.62, 0.08}, 0.02}},
        shell);
  });
}

void sting(Model& m, const Crawler& crawler, Motion motion) {
  Vec at;
  for (int i = 0; i < 8; ++i) {
    // The strike is multiplied by the index, so the root stays where it is and the tip travels
    // furthest. The last segment turns from 1.81 to 2.02 radians at a blow of 1, and the y below
    // takes it another 0.35 forward.
    const Point round = polar(-1.2 + i * (0.43 + 0.03 * motion.blow() + 0.01 * motion.wave()), 0.62);
    at = {0, -0.75 - round.x + 0.05 * i * motion.blow(), 1.15 + 1.1 * round.y};
    m.ball(at, 0.2 - 0.008 * i, crawler.shell);
  }
  m.tube({{at, 0.17}, {at + Vec{0, 0.25, -0.05}, 0.12}, {at + Vec{0, 0.5, -0.3}, 0.01}}, crawler.marks);
}

void bough(Model& m, const Treant& treant, double s, Motion motion) {
  // One arm does the striking: it goes up in the wind-up and comes down with the blow. The other
  // moves the opposite way by 0.3 as much, as a counterweight.
  const double raise = s > 0 ? -motion.blow() : 0.3 * motion.blow();
  const Vec hand{0.95 * s, 0.55 - 0.3 * raise, 1 + 0.7 * raise + 0.08 * motion.wave(0.2 * s)};
  m.tube({{{0.3 * s, 0, 1.35}, 0.17}, {{0.85 * s, 0.05, 1.35 + 0.2 * raise}, 0.12}, {hand, 0.09}}, rough(treant.bark));
  for (const double spread : {-0.2, 0.0, 0.2}) m.spike({hand, 0.075}, hand + Vec{spread, 0.3, -0.25}, treant.bark);
}

}  // namespace

// Builds a rough stone from four rings of six jittered corners, joined by flat plates. The seed
// settles the whole shape, so equal seeds give the same stone wherever it is placed.
void add_boulder(Model& m, Vec center, Vec radii, Material material, int seed) {
  constexpr int around = 6;
  Random random(seed);
  const double turn = random.between(0, tau);
  std::array<std::array<Vec, around>, 4> rings;
  for (std::size_t level = 0; level < rings.size(); ++level) {
    // One height for each ring, from the bottom up. A change in the number of rings needs the same
    // change here.
    const double height = std::array{-0.85, -0.3, 0.4, 0.9}[level];
    for (int i = 0; i < around; ++i) {
      const Point out = polar(turn + (i + random.spread(0.22)) * tau / around,
                              std::sqrt(1.1 - height * height) * random.between(0.88, 1.1));
      rings[level][i] = center + Vec{out.x * radii.x, out.y * radii.y, (height + random.spread(0.1)) * radii.z};
    }
  }
  for (std::size_t level = 1; level < rings.size(); ++level) {
    for (int i = 0; i < around; ++i) {
      // Wraps round so that the last corner joins the first.
      const int next = (i + 1) % around;
      m.plate({rings[level - 1][i], rings[level - 1][next], rings[level][next], rings[level][i]}, material);
    }
  }
  m.plate({rings.back().begin(), rings.back().end()}, material);
}

void add_creature(Model& m, const Serpent& serpent, Motion motion) {
  std::vector<Knot> coil;
  for (int i = 0; i <= 13; ++i) {
    const Point round = polar(1.4 + i * 0.85, 0.22 + 0.058 * i);
    // The body keeps its full thickness up to i = 8, then tapers to 0.04 at the tail.
    const double radius = 0.26 * std::min(1.0, (14 - i) / 6.0);
    coil.push_back(
        {{round.x, round.y - 0.1, std::max(radius, 0.55 - 0.05 * i) + (i == 13 ? 0.25 + 0.1 * motion.wave() : 0)},
         radius});
  }
  m.tube(coil, rough(serpent.scales));
  for (int i = 0; i < serpent.heads; ++i) {
    const double aside = i - (serpent.heads - 1) / 2.0;
    // The fan of necks leans at most 0.45 to either side, however many heads there are. The lower
    // limit of 2 makes two heads lean only 0.225 each and avoids dividing by zero for one.
    m.on({.yaw = 0.25 * aside, .roll = 0.9 * aside / std::max(2, serpent.heads - 1)}, [&] {
      serpent_neck(m, serpent, serpent.heads > 1 ? 0.19 : 0.25, {motion.action, motion.phase + 0.37 * i});
    });
  }
  m.on({{0, 0.05, 1.1}}, [&] { add_wings(m, serpent.wings, serpent.scales, serpent.belly, motion); });
}

void add_creature(Model& m, const Worms& worms, Motion motion) {
  m.on({.at = {0, -0.1, 0}, .scale = 1.2}, [&] { worm(m, worms, motion); });
  both_sides([&](double s) {
    m.on({.at = {0.95 * s, 0.35, 0}, .yaw = 0.3 * s, .scale = 0.65}, [&] {
      // The outer worms run about a third of a cycle ahead of and behind the middle one.
      worm(m, worms, {motion.action, motion.phase + 0.33 * s});
    });
  });
}

void add_creature(Model& m, const Crawler& c, Motion motion) {
  const double rise = 0.6 + 0.03 * motion.wave() - 0.1 * motion.blow();
  const Vec rear{0, -0.1 - 0.8 * c.abdomen, rise + 0.3 * c.abdomen};
  m.ball({0, 0.15, rise}, {0.45, 0.5, 0.3}, c.shell);
  m.ball(rear, Vec{1, 1.15, 0.85} * c.abdomen, metal(c.shell));
  for (int i = -1; i <= 1; ++i) {
    m.on({.at = rear, .pitch = 0.55 * i}, [&] {
      // The abdomen is longer than it is tall, so the two tilted marks need the extra 0.04 to stay
      // clear of its surface.
      m.ball({0, 0, 0.82 * c.abdomen + 0.04 * i * i}, Vec{0.42, 0.17, 0.1} * c.abdomen, c.marks);
    });
  }
  m.on({.at = {0, 0.68 + 0.15 * motion.blow(), rise + 0.03}, .scale = 0.27}, [&] {
    m.ball({}, 1, c.shell);
    add_horns(m, c.horns);
    both_sides([&](double s) {
      add_glaring_eye(m, {0.42 * s, 0.78, 0.35}, s, 0xff5030, c.shell.darker(0.4));
      m.tube({{{0.45 * s, 0.7, -0.3}, 0.25}, {{0.55 * s, 1.3, -0.6}, 0.17}, {{0.15 * s, 1.5, -1.1}, 0.03}}, kBone);
    });
  });
  both_sides([&](double s) {
    for (int i = 0; i < c.leg_pairs; ++i) {
      // Legs fan out from front to back in steps of 0.52 radians. With pincers the first pair
      // starts further back, at 0.15 instead of 0.85, to leave room for the claws.
      const Point out = polar((c.pincers ? 0.15 : 0.85) - 0.52 * i, 1);
      // Without pincers the front pair is held off the ground and rears up in the wind-up. For the
      // others this is 0, which plants their feet.
      const double raised =
          i == 0 && !c.pincers ? 0.8 * std::max(0.0, -motion.blow()) + 0.1 + 0.1 * motion.wave(0.25 * s) : 0;
      const Vec knee{0.9 * out.x * s, 0.1 + 0.9 * out.y, 0.95 + 0.4 * raised};
      m.limb({{0.3 * s, 0.15 + 0.3 * out.y, rise}, 0.09}, {knee, 0.075}, c.shell);
      m.ball(knee, 0.09, c.marks);
      m.limb({knee, 0.07}, {{1.35 * out.x * s, 0.1 + 1.35 * out.y, raised}, 0.025}, c.shell);
    }
    if (c.pincers) pincer(m, c.shell, s, motion);
  });
  if (c.sting) sting(m, c, motion);
}

void add_creature(Model& m, const Slime& slime, Motion motion) {
  const double tall = 1.25 + 0.09 * motion.wave() - 0.3 * motion.blow();
  // Keeps the volume constant, as wide * wide * tall is always about 1.1. At rest a height of 1.25
  // gives a width of 0.94; a full blow squashes it to 0.95 and 1.08. The face is placed by both
  // values, so it rides along.
  const double wide = 1.05 / std::sqrt(tall);
  m.on({{0, 0.25 * motion.blow(), 0}}, [&] {
    m.ball({0, 0, 0.25 * tall}, {wide, wide, tall}, metal(slime.jelly));
    // Seven lobes 0.9 radians apart add up to 6.3, almost exactly a full turn.
    for (int i = 0; i < 7; ++i)
      m.ball({wide * std::cos(i * 0.9), wide * std::sin(i * 0.9), 0}, {0.34, 0.34, 0.16 + 0.05 * motion.wave(i * 0.3)},
             metal(slime.jelly));
    m.ball({0, 0.82 * wide, 0.42 * tall}, {0.42, 0.2, 0.14 + 0.12 * std::abs(motion.blow())}, slime.jelly.darker(0.75));
    m.on({.at = {0, 0.8 * wide, 0.76 * tall}, .scale = 0.7}, [&] {
      both_sides([&](double s) { add_glaring_eye(m, {0.42 * s, 0, 0}, s, 0xfff0a0, slime.jelly.darker(0.55)); });
    });
  });
}

void add_creature(Model& m, const Golem& golem, Motion motion) {
  const Material stone = rough(golem.stone);
  // The legs are added outside the leaning joint, so they stay put while the torso tips forward
  // over them.
  both_sides([&](double s) {
    add_boulder(m, {0.36 * s, 0.05, 0.2}, {0.3, 0.36, 0.28}, stone, 1);
    add_boulder(m, {0.3 * s, 0, 0.6}, {0.24, 0.25, 0.3}, stone, 2);
  });
  m.on({.at = {0, 0, 0.85 + 0.03 * motion.wave()}, .pitch = 0.08 + 0.25 * motion.blow()}, [&] {
    add_boulder(m, {0, 0, 0.1}, {0.42, 0.34, 0.3}, stone, 3);
    add_boulder(m, {0, 0, 0.62}, {0.68, 0.5, 0.52}, stone, 4);
    m.ball({0, 0.42, 0.55}, 0.16 + 0.02 * motion.wave(), glow(golem.heart));
    add_boulder(m, {0, 0.22, 1.25}, {0.3, 0.28, 0.27}, stone, 5);
    both_sides([&](double s) {
      m.ball({0.12 * s, 0.46, 1.27}, {0.075, 0.07, 0.055}, glow(golem.heart));
      // In a fight the arms go from 2.4, raised for the wind-up, to 0.6 at the end of the blow.
      // Otherwise they hang and sway a little.
      const double angle = motion.action == Action::fight ? 1.5 - 0.9 * motion.blow() : 0.25 + 0.08 * motion.wave(0.2);
      const Vec shoulder{0.78 * s, 0, 0.85};
      add_boulder(m, shoulder, {0.36, 0.34, 0.33}, stone, 6);
      add_boulder(m, shoulder + swung(angle) * 0.45 + Vec{0.1 * s, 0, 0}, {0.23, 0.23, 0.27}, stone, 7);
      add_boulder(m, shoulder + swung(angle + 0.2) * 0.95 + Vec{0.12 * s, 0, 0}, {0.33, 0.35, 0.38}, stone, 8);
      // A transparent colour ends the loop before it starts. Each further crystal stands closer to
      // the spine and further back, and reaches higher.
      for (int i = 0; golem.crystals.a > 0 && i < 3; ++i) {
        m.spike({{(0.85 - 0.25 * i) * s, -0.12 * i, 1}, 0.15}, {(1.15 - 0.35 * i) * s, -0.25 * i, 1.55 + 0.1 * i},
                glow(golem.crystals));
      }
    });
  });
}

void add_creature(Model& m, const Treant& treant, Motion motion) {
  const Material bark = rough(treant.bark);
  // The roots stay outside the swaying joint, so the trunk moves while they keep hold of the
  // ground.
  for (int i = 0; i < 5; ++i) {
    m.on({.yaw = 0.6 + i * tau / 5}, [&] {
      m.tube({{{0, 0.15, 0.55}, 0.24}, {{0, 0.45, 0.25}, 0.16}, {{0.1, 0.85, 0.03}, 0.05}}, bark);
    });
  }
  m.on({.pitch = 0.02 * motion.wave() + 0.15 * motion.blow() - 0.06}, [&] {
    m.tube({{{0, 0, 0.55}, 0.42}, {{0, 0, 1.1}, 0.38}, {{0, 0, 1.6}, 0.42}}, bark);
    m.ball({0, 0.3, 0.92}, {0.22, 0.12, 0.13 + 0.08 * std::abs(motion.blow())}, palette::ink);
    both_sides([&](double s) {
      m.on({.at = {0.17 * s, 0.33, 1.32}, .scale = 0.5},
           [&] { add_glaring_eye(m, {}, s, treant.eyes, treant.bark.darker(0.5)); });
      bough(m, treant, s, motion);
    });
    Random random(3);
    for (int i = 0; i < 16; ++i) {
      // Steps of 2.4 radians, close to the golden angle, with a radius that grows as the square
      // root spread the crown evenly over a disc, with no visible rows.
      const Point out = polar(i * 2.4, 0.21 * std::sqrt(i));
      const Vec tip{out.x + 0.03 * motion.wave(i * 0.1), 0.7 * out.y - 0.2, 2.6 - 0.035 * i};
      if (treant.leaves.a > 0)
        m.ball(tip, random.between(0.27, 0.36), rough(treant.leaves.lighter(random.between(0, 0.14))));
      // Every second tip gets a branch, with or without leaves, so a treant with transparent
      // leaves is a bare tree.
      if (i % 2 == 1)
        m.tube({{{0, 0, 1.7}, 0.16}, {{0.75 * tip.x, 0.75 * tip.y, 2.05}, 0.08}, {tip + Vec{0, 0, 0.15}, 0.02}}, bark);
    }
  });
}

void add_creature(Model& m, const Flyer& flyer, Motion motion) {
  const bool bird = flyer.wings == Wings::feathered;
  // A bird sets both `fangs` and `beak`: the beak replaces the jaws, and the fangs only bring the
  // glaring eyes.
  const Muzzle muzzle{
      .length = 0.3, .ears = bird ? Ears::none : Ears::pointed, .fangs = true, .beak = bird, .eyes = 0xff6030};
  m.on({.at = {0, 0.4 * motion.blow(), 1.05 + 0.1 * motion.wave(0.1)}, .pitch = 0.3 + 0.3 * motion.blow()}, [&] {
    m.ball({}, {0.3, 0.3, 0.45}, rough(flyer.coat));
    // The head tilts back by 0.4 against the body's forward lean, so it looks nearly straight
    // ahead at rest.
    m.on({.at = {0, 0.08, 0.55}, .pitch = -0.4, .scale = 0.25},
         [&] { add_muzzle(m, muzzle, flyer.coat, flyer.web, std::max(0.3, motion.blow())); });
    m.on({.at = {0, -0.1, 0.15}, .pitch = -0.4}, [&] {
      // Passing Action::walk gives the wide wingbeat even to an idle flyer, which has to stay in
      // the air.
      add_wings(m, flyer.wings, flyer.coat, flyer.web, {Action::walk, motion.phase});
    });
    if (bird) m.on({{0, -0.1, -0.35}}, [&] { add_tail(m, Tail::bushy, flyer.coat, flyer.web, motion); });
    both_sides([&](double s) {
      m.tube({{{0.13 * s, 0, -0.3}, 0.09}, {{0.17 * s, 0.15, -0.6}, 0.05}, {{0.17 * s, 0.33, -0.68}, 0.02}},
             bird ? palette::gold : flyer.coat);
    });
  });
}

}  // namespace brisolt::art::figures
