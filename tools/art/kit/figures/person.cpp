/*
 * Builds a two-legged figure out of limbs, balls and lathed profiles added to a Model. A
 * short-lived Body places the legs first, then opens a joint at the hips, where the skirt and
 * upper body are drawn in coordinates relative to that joint. Torso, arms, cape, wings, tail and
 * head share a second joint at the waist, so one lean or twist carries them together. The Motion
 * supplies the stride, wave and blow that bend these parts, and y points ahead, z up and x to the
 * figure's right.
 */
#include "art/kit/figures/person.h"

namespace brisolt::art::figures {
namespace {

constexpr double kShoulderHeight = 0.56;  // Above the hips.
constexpr Color kLeather = 0x4a2f1d;

/// Angles forward from hanging down; the gear's is forward from upright.
struct ArmPose {
  double upper = 0, fore = 0, gear = 0;
};

// The blow runs from -1 wound up to 1 landed. A one-handed tool's upper arm thus goes from 2.4,
// raised overhead, down to 0.7, while the tool tips from -0.8 behind upright to 1.9 ahead. Spears
// and pitchforks keep forearm and shaft at 1.5 and thrust from the shoulder instead.
ArmPose striking(Gear gear, double blow) {
  if (gear == Gear::spear || gear == Gear::pitchfork) return {0.3 + 0.9 * blow, 1.5, 1.5};
  if (gear == Gear::staff || gear == Gear::banner) return {1 - 0.4 * blow, 1.9 - 0.3 * blow, 0.25 + 0.3 * blow};
  return {1.55 - 0.85 * blow, 2.3 - 1.1 * blow, 0.55 + 1.35 * blow};
}

// The order of the tests matters: a bow in the left hand decides both arms, then a busy right arm
// strikes whatever it holds, and only after that does the kind of gear choose a carrying pose.
ArmPose arm_pose(const Person& person, double side, Motion motion) {
  const Gear gear = side > 0 ? person.right : person.left;
  // The minus sign swings each arm against the leg on its own side; the small wave keeps an idle
  // figure breathing.
  const double swing = -side * motion.stride() + 0.06 * motion.wave();
  const bool busy = motion.action == Action::fight || motion.action == Action::work;
  if (busy && person.left == Gear::bow)
    return side < 0 ? ArmPose{1.45, 1.6, 0} : ArmPose{0.7 + 0.8 * motion.blow(), 1.9, 0};
  if (busy && side > 0) return striking(gear, motion.blow());
  if (gear == Gear::shield || gear == Gear::round_shield) return {0.15 + 0.15 * swing, 1.4, 0};
  if (gear == Gear::basket || gear == Gear::sack) return {0.15 * swing, 0.4, 0};
  if (is_long(gear)) return {0.1 + 0.15 * swing, 1.3, 0.08 + 0.05 * swing};
  // Reached only by the left arm, which moves back as the right one strikes.
  if (busy) return {0.5 - 0.5 * motion.blow(), 1.5, 0.5};
  if (gear != Gear::none) return {0.1 + 0.3 * swing, 1.1 + 0.3 * swing, 0.6 - 0.2 * swing};
  return {0.6 * swing, 0.45 + 0.7 * swing, 0};
}

// Keeps references to the model and the person, so it must not outlive either; both entry points
// build one and finish with it in a single expression.
class Body {
 public:
  Body(Model& model, const Person& person, Motion motion)
      : m(model),
        p(person),
        motion_(motion),
        width_(0.25 * person.bulk),
        limb_(p.dress == Dress::bones ? 0.045 : 0.092 * person.bulk) {}

  void standing() {
    const double bone = 0.35 * p.legs;
    // Stride is 0 unless walking and lunge is 0 unless fighting, so at most one of them opens the
    // legs.
    const double lunge = motion_.action == Action::fight ? 0.34 + 0.12 * motion_.blow() : 0;
    const double spread = 0.6 * motion_.stride() + lunge;
    const double hover = p.dress == Dress::wisp ? 0.3 + 0.07 * motion_.wave() : 0;
    // The hips sink as the legs open, which keeps the feet near the ground. With legs of 1 they
    // stand at 0.79 at rest, and at 0.09 + 0.7 * cos(0.8 * 0.46), about 0.74, when a blow lands.
    const Vec hips{0, 0.1 * motion_.blow(), 0.09 + 2 * bone * std::cos(0.8 * spread) + hover};
    if (p.dress != Dress::wisp) {
      both_sides([&](double s) {
        // The left leg runs half a loop behind, matching the sign of `s * spread` below, so a leg
        // is lifted just while it moves forward. Lift takes the thigh ahead and folds the shin
        // back.
        const double lift = motion_.lift(s > 0 ? 0 : 0.5);
        const Vec hip = hips + Vec{0.52 * width_ * s, 0, 0};
        const Vec knee = hip + swung(s * spread + 0.35 * lift + 0.08) * bone + Vec{0.04 * s * p.bulk, 0, 0};
        leg(hip, knee, knee + swung(s * spread - 0.9 * lift - 0.08) * bone);
      });
    }
    m.on({hips}, [&] {
      // The length is measured down from the hips, so a robe's hem stays 0.14 above the ground
      // however the hips move.
      skirt(p.dress == Dress::robe ? hips.z - 0.14 : 0.26 * p.legs);
      upper_body();
    });
  }

  // The knees go out to the mount's `girth` and the shins hang below the saddle. The legs keep
  // this pose in every motion; only the upper body follows it.
  void seated(double girth) {
    both_sides([&](double s) { leg({0.14 * s, 0, 0.08}, {girth * s, 0.25, -0.12}, {(girth + 0.08) * s, 0.15, -0.5}); });
    m.on({{0, 0, 0.1}}, [&] {
      skirt(0.15);
      upper_body();
    });
  }

 private:
  bool undressed() const { return p.dress == Dress::bare || p.dress == Dress::bones; }
  Material flesh() const { return p.dress == Dress::bones ? kBone : p.skin; }
  // Bare and bony figures ignore the cloth passed in. Armour turns sleeves and trousers to steel,
  // while torso and skirt use the cloth directly and so read as the surcoat.
  Material covering(Color cloth) const {
    return undressed() ? flesh() : p.dress == Dress::armour ? metal(p.steel) : cloth;
  }

  void leg(Vec hip, Vec knee, Vec ankle) {
    const Material foot = undressed() ? flesh() : kLeather;
    m.limb({hip, 1.25 * limb_}, {knee, 1.05 * limb_}, covering(p.trousers));
    m.limb({knee, limb_}, {ankle, 0.9 * limb_}, foot);
    m.ball(ankle + Vec{0, 0.07, -0.01}, {0.03 + 0.8 * limb_, 0.1 + limb_, 0.085}, foot);
  }

  void skirt(double length) {
    if (p.dress == Dress::wisp) {
      const double sway = 0.12 * motion_.wave(0.2);
      return m.tube({{{0, 0, 0.05}, width_},
                     {{0, -0.05, -0.3}, 1.15 * width_},
                     {{sway, -0.25, -0.65}, 0.6 * width_},
                     {{-sway, -0.6, -0.8}, 0.02}},
                    p.cloth);
    }
    // Longer skirts flare wider: at bulk 1 a length of 0.26 gives a hem of about 0.35, and 0.65
    // gives about 0.41.
    const double hem = width_ * 1.12 + 0.16 * length + 0.03;
    m.lathe({{hem, -length}, {mix(width_, hem, 0.6), -0.45 * length}, {0.92 * width_, 0.08}},
            undressed() ? rough(p.cloth) : p.cloth, 0.88);
    if (p.apron.a > 0)
      m.ball({0, 0.62 * hem, -0.45 * length}, {0.8 * width_, 0.42 * hem, 0.12 + 0.45 * length}, p.apron);
  }

  void torso() {
    // Ribs widen upwards, from about 0.75 of `width_` to 0.99. Returning here also leaves a
    // skeleton without a belt.
    if (p.dress == Dress::bones) {
      m.limb({{}, 0.05}, {{0, 0, 0.7}, 0.05}, kBone);
      for (const double z : {0.28, 0.41, 0.54}) m.ball({0, 0.03, z}, {width_ * (0.5 + 0.9 * z), 0.17, 0.05}, kBone);
      return;
    }
    const Material material = undressed() ? flesh() : p.cloth;
    m.lathe({{0.9 * width_, 0},
             {0.98 * width_, 0.2},
             {1.12 * width_, 0.42},
             {width_, 0.58},
             {0.5 * width_, 0.69},
             {0, 0.71}},
            material, 0.8);
    if (undressed())
      both_sides([&](double s) {
        m.ball({0.45 * width_ * s, 0.55 * width_, 0.44}, {0.55 * width_, 0.42 * width_, 0.16}, material);
      });
    // The belt's radii exceed those of the torso at the same heights, or it would vanish inside
    // the cloth.
    m.lathe({{0.98 * width_, 0.02}, {1.03 * width_, 0.08}, {width_, 0.14}}, kLeather, 0.86);
    m.ball({0, 0.88 * width_, 0.08}, {0.07, 0.035, 0.06}, metal(palette::gold));
  }

  void arm(double s) {
    const ArmPose pose = arm_pose(p, s, motion_);
    const Gear gear = s > 0 ? p.right : p.left;
    // Arms grow more slowly than bulk: each half is 0.29 long at bulk 1 and 0.332 at 1.6.
    const double bone = 0.22 + 0.07 * p.bulk;
    const Vec shoulder{(width_ + 0.5 * limb_) * s, 0, kShoulderHeight - 0.03};
    const Vec elbow = shoulder + swung(pose.upper) * bone + Vec{0.08 * s * p.bulk, 0, 0};
    // At rest, gear is held out to the side, clear of the face.
    const double splay =
        gear != Gear::none && (motion_.action == Action::idle || motion_.action == Action::walk) ? 1 : 0;
    const Vec hand = elbow + swung(pose.fore) * bone + Vec{0.1 * s * splay, 0, 0};
    m.limb({shoulder, 1.15 * limb_}, {elbow, 0.9 * limb_}, covering(p.cloth));
    m.limb({elbow, 0.95 * limb_}, {hand, 0.8 * limb_}, covering(p.cloth));
    m.ball(hand + swung(pose.fore) * 0.04, 0.03 + 0.75 * limb_, flesh());
    if (p.dress == Dress::armour)
      m.ball(shoulder + Vec{0.02 * s, 0, 0.04}, Vec{1.7, 1.7, 1.35} * limb_, metal(p.steel));
    const bool shield = gear == Gear::shield || gear == Gear::round_shield;
    // The grip sits just beyond the hand and takes its pitch from the pose. Shields keep their yaw
    // in every action, whereas other gear turns and rolls outward only while splayed. Multiplying
    // by `s` mirrors the angles for the left hand.
    const Joint grip{.at = hand + swung(pose.fore) * 0.05,
                     .pitch = pose.gear,
                     .yaw = (shield                 ? 0.55
                             : gear == Gear::banner ? 0
                                                    : 0.7 * splay) *
                            s,
                     .roll = (shield          ? 0
                              : is_long(gear) ? 0.14
                                              : 0.3) *
                             splay * s,
                     .scale = 0.6 + 0.4 * p.bulk};
    m.on(grip, [&] { add_gear(m, gear, p.accent, motion_); });
  }

  // `u` runs around the back, slightly past both shoulders, and `v` runs down from the neck. Folds
  // and billow are scaled by `v`, so the cloth stays fixed at the top and moves most at the hem.
  void cape() {
    const double billow = motion_.action == Action::walk ? 0.4 : 0.18;
    const auto cloth = [&](double u, double v) {
      const Point round =
          polar(mix(-0.1, 1.1, u) * pi, width_ * (0.9 + 0.6 * std::sqrt(v)) + 0.03 * v * std::sin(u * 22));
      return Vec{round.x, -0.85 * round.y - v * v * (billow + 0.06 * motion_.wave(u - v)),
                 0.66 - v * (0.7 + 0.4 * p.legs)};
    };
    m.surface(20, 6, cloth, p.cape);
  }

  void upper_body() {
    // Heavier figures stoop more, and the head below takes back 0.7 of whatever lean results, so
    // the face stays up during a blow.
    const double lean = 0.04 + 0.2 * motion_.blow() + 0.12 * (p.bulk - 1);
    const Joint waist{
        .at = {0, 0, 0.015 * motion_.wave(0.15)}, .pitch = lean, .yaw = 0.1 * motion_.stride() - 0.25 * motion_.blow()};
    m.on(waist, [&] {
      torso();
      both_sides([&](double s) { arm(s); });
      if (p.cape.a > 0) cape();
      m.on({{0, -0.7 * width_, 0.5}}, [&] { add_wings(m, p.wings, p.skin.color.darker(0.3), p.accent, motion_); });
      m.on({.at = {0, -width_, 0}, .scale = 0.75},
           [&] { add_tail(m, p.tail, p.skin, rough(p.skin.color.darker(0.2)), motion_); });
      const double skull = 0.265 * p.head.size;
      const double glance = motion_.action == Action::idle ? 0.16 * motion_.wave(0.3) : 0;
      // Chins are raised so that faces show to a camera that looks down.
      m.on({.at = {0, 0.03 + 0.16 * (p.bulk - 1), 0.67 + 0.8 * skull},
            .pitch = -0.2 - 0.7 * lean,
            .yaw = glance,
            .scale = skull},
           [&] { add_head(m, p.head, p.skin, motion_); });
    });
  }

  Model& m;
  const Person& p;
  Motion motion_;
  double width_, limb_;
};

}  // namespace

void add_person(Model& model, const Person& person, Motion motion) { Body(model, person, motion).standing(); }

void add_seated(Model& model, const Person& person, Motion motion, double girth) {
  Body(model, person, motion).seated(girth);
}

}  // namespace brisolt::art::figures
