/*
 * Puts together a cart, its beast and its driver along the y axis, with the beast in front.
 * add_cart opens a joint for the beast and one for the cart, and inside the latter a swaying joint
 * that carries the body, load, awning and driver. Wheels and shafts stay outside the sway, so the
 * wheels keep to the ground.
 */
#include "art/kit/figures/cart.h"

namespace brisolt::art::figures {
namespace {

constexpr double kBedHeight = 0.95;

void add_awning(Model& m, Color color) {
  constexpr int stripes = 5;
  constexpr double length = 1.6;
  for (int i = 0; i < stripes; ++i) {
    const auto cloth = [&](double u, double v) {
      const Point round = polar(u * pi, 1 - 0.03 * std::sin(v * pi));
      // Each stripe is a surface of its own, 0.32 long, which narrows slightly halfway along. The
      // power of 0.7 squares the arch: a height of 0.5 becomes 0.62. Without abs, a round.y that
      // rounding leaves just below zero would make pow return NaN.
      return Vec{0.66 * round.x, (i + v) * length / stripes - 1.05,
                 kBedHeight + 1.1 * std::pow(std::abs(round.y), 0.7)};
    };
    m.surface(14, 2, cloth, i % 2 == 0 ? color : palette::plaster);
  }
}

void add_load(Model& m) {
  m.box({-0.22, -0.65, kBedHeight + 0.2}, {0.55, 0.55, 0.5}, palette::thatch);
  m.on({{0.28, -0.55, kBedHeight}}, [&] {
    m.lathe({{0.22, 0}, {0.28, 0.28}, {0.22, 0.56}, {0, 0.56}}, palette::wood);
  });
  both_sides([&](double s) { m.ball({0.24 * s, 0.1, kBedHeight + 0.15}, {0.28, 0.34, 0.27}, 0xcdb488); });
}

}  // namespace

void add_wheel(Model& m, double radius, double turn) {
  m.on({.at = {0, 0, radius}, .pitch = turn, .roll = pi / 2}, [&] {
    const double inner = 0.8 * radius;
    // The profile ends on its first point, which closes the rim into a ring.
    m.lathe({{inner, -0.05}, {radius, -0.05}, {radius, 0.05}, {inner, 0.05}, {inner, -0.05}}, palette::dark_wood);
    m.ball({}, 0.1, metal(palette::iron));
    // Four spokes run right across the wheel, making eight ends an eighth of a turn apart.
    for (int i = 0; i < 4; ++i) {
      m.on({.yaw = i * pi / 4}, [&] { m.limb({{0, -inner, 0}, 0.03}, {{0, inner, 0}, 0.03}, palette::thatch); });
    }
  });
}

void add_cart(Model& m, const Cart& cart, Motion motion) {
  // A quarter turn for each cycle is two spoke gaps, so the wheel looks the same at phase 1 as at
  // phase 0.
  const double turn = motion.action == Action::walk ? motion.phase * tau / 4 : 0;
  m.on({{0, 1.35, 0}}, [&] { add_beast(m, cart.draught, motion); });
  m.on({{0, -1.2, 0}}, [&] {
    both_sides([&](double s) {
      for (const double y : {-0.62, 0.6}) m.on({{0.7 * s, y, 0}}, [&] { add_wheel(m, 0.44, turn); });
      m.limb({{0.45 * s, 0.9, 0.7}, 0.04}, {{0.44 * s, 2.9, 1}, 0.04}, palette::wood);
    });
    m.on({.roll = 0.02 * motion.stride()}, [&] {
      m.box({0, 0, kBedHeight - 0.2}, {1.2, 2.1, 0.4}, rough(palette::wood));
      m.box({0, 0, kBedHeight - 0.04}, {1.28, 2.18, 0.07}, palette::dark_wood);
      add_load(m);
      if (cart.awning.a > 0) add_awning(m, cart.awning);
      m.on({.at = {0, 0.85, kBedHeight}, .scale = 0.9}, [&] {
        // The driver stays idle whatever the cart and its beast are doing.
        add_seated(m, cart.driver, {Action::idle, motion.phase}, 0.15);
      });
    });
  });
}

}  // namespace brisolt::art::figures
