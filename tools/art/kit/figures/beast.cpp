/*
 * Builds a four-legged animal from a Beast's measurements, and seats a rider on it. trunk() works
 * out the barrel's place and tilt for the moment, and Body adds everything else inside that joint,
 * so legs, necks, tail and wings move with the barrel. add_rider calls trunk() again with the same
 * arguments, which keeps the rider on the saddle through each bob and rearing.
 */
#include "art/kit/figures/beast.h"

namespace brisolt::art::figures {
namespace {

/// Where the middle of the barrel is, and how it rears.
Joint trunk(const Beast& b, Motion motion) {
  const double blow = motion.action == Action::fight ? motion.blow() : 0;
  const double bob = motion.action == Action::walk ? 0.025 * motion.wave(0.25, 2) : 0.012 * motion.wave();
  // A negative blow is the wind-up, and only that makes the animal rear. The barrel tilts about
  // its middle, so it is also raised by rearing * length / 2 to keep the hips near their height.
  // At a blow of -1 and a length of 0.95 that is 0.14, about what the tilt takes from the hips.
  const double rearing = 0.3 * std::max(0.0, -blow);
  return {.at = {0, 0.22 * blow, b.legs + 0.3 * b.girth + bob + rearing * b.length / 2}, .pitch = -rearing};
}

class Body {
 public:
  // The model and the beast are held by reference, so both must outlive the Body. `belly_` is
  // worked out from `b`, which has to stay declared before it.
  Body(Model& model, const Beast& beast, Motion motion)
      : m(model), b(beast), motion_(motion), belly_(b.belly.a > 0 ? b.belly : b.coat.color.lighter(0.25)) {}

  void build() {
    m.on(trunk(b, motion_), [&] {
      barrel();
      both_sides([&](double s) {
        // Each foreleg moves nearly in step with the hind leg on the opposite side: offsets 0 and
        // 0.1, then 0.5 and 0.6.
        leg(s, 1, s > 0 ? 0 : 0.5);
        leg(s, -1, s > 0 ? 0.6 : 0.1);
      });
      for (int i = 0; i < b.heads; ++i) {
        // Centres the necks on the midline: one head gives 0, three give -1, 0 and 1. The phase
        // offset keeps the heads from moving in unison.
        const double aside = i - (b.heads - 1) / 2.0;
        m.on({.at = {0.16 * aside, b.length / 2 + 0.2 * b.girth, 0.25 * b.girth}, .yaw = 0.75 * aside},
             [&] { neck(i * 0.3); });
      }
      m.on({{0, -b.length / 2 - 0.8 * b.girth, 0.4 * b.girth}},
           [&] { add_tail(m, b.tail, b.coat, rough(b.hair), motion_); });
      m.on({.at = {0, 0.3 * b.length, 0.8 * b.girth}, .scale = 1.15},
           [&] { add_wings(m, b.wings, b.coat.color.darker(0.2), b.hair, motion_); });
    });
  }

 private:
  void barrel() {
    const double half = b.length / 2;
    m.tube({{{0, -half, 0}, 0.97 * b.girth}, {{0, -0.1, -0.03}, 0.94 * b.girth}, {{0, half, 0.03}, 1.04 * b.girth}},
           b.coat);
    m.ball({0, half + 0.45 * b.girth, -0.2 * b.girth}, 0.66 * b.girth, {belly_, b.coat.finish});
    if (b.hump > 0) m.ball({0, 0.35 * half, 0.55 * b.girth}, {0.75 * b.girth, 0.8 * half, b.hump}, b.coat);
    if (b.patches.a > 0) patches();
    if (b.trapping.a > 0) {
      // The trim goes on first, longer but closer to the body, so that it shows as a border round
      // the cloth above it.
      drape(0.4, 1.06, palette::trim);
      drape(0.33, 1.09, b.trapping);
    }
    // The other manes belong to the neck alone. Spines run along the back as well, rising over the
    // hump.
    if (b.mane != Mane::spines) return;
    for (int i = 0; i < 6; ++i) {
      const Vec root{0, mix(-half - 0.1, half, i / 5.0), 0.85 * b.girth + 0.6 * b.hump * std::sin(i * pi / 6)};
      m.spike({root, 0.12}, root + Vec{0, -0.12, 0.36}, b.hair);
    }
  }

  void patches() {
    for (int i = 0; i < 7; ++i) {
      // The roll comes from a sine of the index and not from chance, so the patches stay put from
      // frame to frame. Each reaches 1.08 girths out, just clear of the barrel.
      m.on({.at = {0, (i / 6.0 - 0.5) * 1.1 * b.length, 0}, .roll = 1.6 * std::sin(i * 2.3 + 1)}, [&] {
        m.ball({0, 0, 0.66 * b.girth}, Vec{0.55, 0.55, 0.42} * b.girth, b.patches);
      });
    }
  }

  void drape(double half_length, double radius, Color color) {
    const auto cloth = [&](double u, double v) {
      // Beyond a quarter turn to either side the cloth stops following the barrel and hangs
      // straight down. At a half length of 0.4 the angle reaches 2.26, so the last 0.69 of it
      // becomes a drop of 0.69 girths.
      const double angle = (2 * u - 1) * (1.3 + 2.4 * half_length);
      const Point round = polar(std::clamp(angle, -pi / 2, pi / 2), radius * b.girth);
      return Vec{round.y, (2 * v - 1) * half_length, round.x - b.girth * std::max(0.0, std::abs(angle) - pi / 2)};
    };
    m.surface(14, 2, cloth, color);
  }

  /// `end` is 1 for a foreleg and -1 for a hind leg.
  void leg(double s, double end, double offset) {
    const double pawing = end > 0 ? -2.6 * trunk(b, motion_).pitch : 0;
    // Rearing lifts the forelegs to paw the air, while the hind legs take the trunk's pitch to
    // cancel its tilt and stay upright.
    const double swing = 0.48 * motion_.stride(offset) + (end > 0 ? pawing : trunk(b, motion_).pitch);
    const double fold = motion_.lift(offset) + pawing;
    const double crook = end > 0 ? 0 : 0.28;
    const double radius = 0.075 * b.stoutness;
    const Vec top{0.58 * b.girth * s, end * b.length / 2, -0.25 * b.girth};
    // `end` flips the sign of the fold, so the fore and hind legs bend opposite ways. The crook
    // keeps the hind legs slightly bent even at rest.
    const Vec knee = top + swung(swing + 0.4 * fold * end - crook) * (0.52 * b.legs) + Vec{0.03 * s, 0, 0};
    const Vec foot = knee + swung(swing - 0.8 * fold * end + 0.6 * crook) * (0.46 * b.legs - 0.04);
    m.limb({top, 0.3 * b.girth + 0.8 * radius}, {knee, 1.1 * radius}, b.coat);
    m.limb({knee, radius}, {foot, 0.9 * radius}, b.coat);
    if (!b.claws) return m.ball(foot + Vec{0, 0.02, -0.01}, {1.25 * radius, 1.4 * radius, 0.085}, b.hair);
    m.ball(foot + Vec{0, 0.05, 0}, {1.25 * radius, 1.7 * radius, 0.085}, b.coat);
    for (const double x : {-0.8, 0.0, 0.8})
      m.spike({foot + Vec{x * radius, 1.4 * radius, 0}, 0.04}, foot + Vec{x * radius, 1.7 * radius + 0.16, -0.04},
              kBone);
  }

  void neck(double offset) {
    const bool grazing = motion_.action == Action::work;
    const double blow = grazing ? 0 : Motion{motion_.action, motion_.phase + offset}.blow();
    const double angle =
        (grazing ? -0.7 : b.carriage - 0.4 * blow) + 0.07 * motion_.wave(offset + 0.3, grazing ? 2 : 1);
    const Vec poll = Vec{0, std::cos(angle), std::sin(angle)} * b.neck;
    const Vec crest{0, -std::sin(angle), std::cos(angle)};
    // Dividing by the root of the head count shares one neck's cross-section among them all: with
    // four heads each neck is half as thick at its base.
    m.limb({{}, 0.72 * b.girth / std::sqrt(b.heads)}, {poll, 0.8 * b.skull}, b.coat);
    mane(poll, crest);
    const double droop = grazing ? 1.1 : b.muzzle.fangs ? 0.02 : 0.5 * b.carriage;
    // The neck is a limb and not a joint, so this pitch is measured from the trunk and does not
    // add to the neck's angle. Fanged jaws stay at least 0.15 open, and the others shut.
    m.on({.at = poll + Vec{0, 0.05, 0.03}, .pitch = droop, .yaw = 0.12 * motion_.wave(offset), .scale = b.skull},
         [&] { add_muzzle(m, b.muzzle, b.coat, belly_, b.muzzle.fangs ? std::max(0.15, std::abs(blow)) : 0); });
  }

  void mane(Vec poll, Vec crest) {
    if (b.mane == Mane::crest) {
      m.tube({{crest * (0.68 * b.girth), 0.07},
              {poll * 0.55 + crest * (0.56 * b.girth), 0.11},
              {poll * 1.2 + crest * (0.7 * b.skull), 0.09}},
             rough(b.hair));
    }
    // The style is tested in the loop's condition, so for any other mane the loop does nothing.
    for (int i = 0; b.mane == Mane::ruff && i < 11; ++i) {
      const Point out = polar(i * tau / 11, b.skull);
      m.limb({poll + Vec{0.7 * out.x, -0.4 * b.skull, 0.7 * out.y}, 0.62 * b.skull},
             {poll + Vec{1.6 * out.x, -1.3 * b.skull, 1.6 * out.y}, 0.04}, rough(b.hair));
    }
    for (int i = 1; b.mane == Mane::spines && i < 4; ++i) {
      const Vec root = poll * (i / 4.0) + crest * (0.7 * b.skull);
      m.spike({root, 0.1}, root + crest * 0.3, b.hair);
    }
  }

  Model& m;
  const Beast& b;
  Motion motion_;
  Color belly_;
};

}  // namespace

Beast horse(Color coat, Color hair) {
  return {
      .coat = coat, .hair = hair, .muzzle = {.length = 1.25, .width = 0.6}, .mane = Mane::crest, .tail = Tail::flowing};
}

Beast cow() {
  return {.coat = 0xf3ead8,
          .belly = 0xeab5a5,
          .patches = 0x6a3f26,
          .girth = 0.47,
          .legs = 0.62,
          .stoutness = 1.2,
          .neck = 0.52,
          .carriage = 0.4,
          .skull = 0.26,
          .muzzle = {.length = 0.7, .width = 0.68, .ears = Ears::drooping, .horns = Horns::bull}};
}

void add_beast(Model& model, const Beast& beast, Motion motion) { Body(model, beast, motion).build(); }

void add_rider(Model& model, const Person& rider, const Beast& mount, Motion motion) {
  add_beast(model, mount, motion);
  model.on(trunk(mount, motion), [&] {
    model.on({{0, 0, mount.girth + 0.6 * mount.hump}}, [&] { add_seated(model, rider, motion, mount.girth); });
  });
}

}  // namespace brisolt::art::figures
