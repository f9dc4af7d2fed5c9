/*
 * Assembles three siege engines from beams, boxes and lathed parts, each on the same four-wheeled
 * carriage. The carriage is added first and its deck height and gauge are the shared measures from
 * which posts, arms and storeys rise, so changing either moves the superstructure too. Forward is
 * positive y, and mirrored parts are drawn once through `both_sides` with a sign.
 */
#include "art/kit/figures/siege_engines.h"

#include "art/kit/figures/cart.h"
#include "art/kit/figures/gear.h"

namespace brisolt::art::figures {
namespace {

constexpr double kDeck = 0.5;   ///< The height of the carriage's beams.
constexpr double kGauge = 0.6;  ///< From the middle to each of them.

void add_beam(Model& m, Vec from, Vec to, Color timber) { m.limb({from, 0.075}, {to, 0.075}, rough(timber)); }

// `s` serves twice here: as left and right for the long beams and wheels, and as front and back
// for the cross beams.
void add_carriage(Model& m, const SiegeEngine& engine) {
  both_sides([&](double s) {
    m.box({kGauge * s, 0, kDeck}, {0.18, 2.3, 0.2}, rough(engine.timber));
    m.box({0, 0.8 * s, kDeck}, {2 * kGauge, 0.18, 0.18}, rough(engine.timber));
    for (const double y : {-0.8, 0.8}) m.on({{0.78 * s, y, 0}}, [&] { add_wheel(m, 0.42, 0); });
  });
}

// The empty Motion is idle at phase 0, so the pennant hangs still.
void add_pennant(Model& m, Vec at, Color cloth) {
  m.on({.at = at, .scale = 0.7}, [&] { add_gear(m, Gear::banner, cloth, {}); });
}

}  // namespace

void add_ram(Model& m, const SiegeEngine& engine) {
  constexpr double eaves = 1.55, ridge = 2.05, log = 1;
  add_carriage(m, engine);
  both_sides([&](double s) {
    for (const double y : {-0.85, 0.0, 0.85})
      add_beam(m, {kGauge * s, y, kDeck}, {kGauge * s, y, eaves}, engine.timber);
    // Each roof panel is centred halfway between eaves and ridge. Sloping by 0.62, its width of
    // 0.95 spans about 0.77 across and 0.55 up, so it just meets its twin under the ridge beam and
    // overhangs the posts at 0.6.
    m.on({.at = {0.37 * s, -0.05, (eaves + ridge) / 2}, .roll = 0.62 * s}, [&] {
      m.box({}, {0.95, 2, 0.06}, rough(engine.cloth));
      for (const double y : {-0.95, 0.0, 0.95}) m.box({0, y, 0.02}, {0.98, 0.12, 0.09}, metal(engine.fittings));
    });
  });
  add_beam(m, {0, -1.1, ridge + 0.03}, {0, 1, ridge + 0.03}, engine.timber);
  m.limb({{0, -1.3, log}, 0.2}, {{0, 1.5, log}, 0.22}, rough(engine.timber));
  m.ball({0, 1.6, log}, {0.3, 0.34, 0.3}, metal(engine.fittings));
  m.spike({{0, 1.7, log}, 0.24}, {0, 2.25, log}, metal(engine.fittings));
}

void add_catapult(Model& m, const SiegeEngine& engine) {
  constexpr double crossbar = 1.65;
  constexpr Vec bowl{0, -1.15, 2};
  add_carriage(m, engine);
  both_sides([&](double s) {
    const Vec top{kGauge * s, 0.3, crossbar};
    // A near-upright post and a slanting brace start apart on the deck and meet at one `top`,
    // which carries the crossbar.
    for (const double y : {0.2, 1.05}) add_beam(m, {kGauge * s, y, kDeck}, top, engine.timber);
    m.ball(top, 0.13, metal(engine.fittings));
  });
  m.limb({{-0.45, 0.3, crossbar}, 0.14}, {{0.45, 0.3, crossbar}, 0.14}, rough(engine.cloth));
  m.limb({{-kGauge, 0, kDeck}, 0.17}, {{kGauge, 0, kDeck}, 0.17}, rough(palette::thatch));
  m.limb({{0, 0, kDeck}, 0.11}, {bowl, 0.08}, rough(engine.timber));
  m.on({.at = bowl, .pitch = 0.6}, [&] {
    // The profile turns back to the middle at 0.2, closing the bowl; the stone's underside at 0.06
    // sinks below that, so no gap shows.
    m.lathe({{0, -0.1}, {0.26, 0}, {0.38, 0.22}, {0, 0.2}}, metal(engine.fittings));
    m.ball({0, 0, 0.34}, 0.28, rough(0x9a958c));
  });
  add_pennant(m, {-kGauge, 0.3, crossbar + 0.2}, engine.cloth);
}

void add_siege_tower(Model& m, const SiegeEngine& engine) {
  constexpr int storeys = 3;
  constexpr double storey = 0.8, top = kDeck + storeys * storey;
  add_carriage(m, engine);
  for (int i = 0; i < storeys; ++i) {
    // Storeys are 1.3, 1.2 and 1.1 wide, centred at heights 0.9, 1.7 and 2.5. The bands at their
    // upper edges cover the steps between them.
    const double side = 1.3 - 0.1 * i, middle = kDeck + (i + 0.5) * storey;
    m.box({0, 0, middle}, {side, side, storey}, rough(engine.timber));
    m.box({0, 0, middle + storey / 2}, {side + 0.1, side + 0.1, 0.1}, metal(engine.fittings));
    both_sides([&](double s) { m.ball({s * side / 2, 0, middle}, {0.06, 0.26, 0.26}, engine.cloth); });
    m.box({0, side / 2, middle}, {0.2, 0.04, 0.4}, palette::ink);
  }
  both_sides([&](double s) {
    // The battlements start 0.03 above `top`, within the metal band that reaches 0.05, so they do
    // not float.
    for (const double y : {-0.48, 0.0, 0.48}) m.box({0.5 * s, y, top + 0.18}, {0.14, 0.26, 0.3}, rough(engine.timber));
  });
  // The joint lies on the front face of the top storey, at half of 1.1, and the ramp extends
  // forward from it.
  m.on({.at = {0, 0.55, top}, .pitch = -0.5}, [&] { m.box({0, 0.4, 0}, {0.8, 0.9, 0.08}, rough(palette::wood)); });
  add_pennant(m, {0, -0.2, top + 0.3}, engine.cloth);
}

}  // namespace brisolt::art::figures
