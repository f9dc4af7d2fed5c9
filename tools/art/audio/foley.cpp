/*
 * Builds sound effects from layers of filtered noise, ringing partials and tones. Small contact
 * sounds such as tick, knock, thud and latch are the raw material of the larger ones, so a change
 * to one of them is heard in many effects. A layer in a mix gives its sound, then its start in
 * seconds, then its gain. repeat spaces its copies evenly and scatter spreads them over a stretch
 * of time; a function passed to them gets a Random to vary each copy, while a finished sound is
 * repeated unchanged.
 */
#include "art/audio/foley.h"

#include "art/audio/instruments.h"
#include "art/audio/sources.h"

namespace brisolt::art::audio {
namespace {

Sound tick(double seconds, double hertz) { return noise(seconds, hertz).band_pass(hertz, 1.5).struck().peaking(); }

}  // namespace

Sound whoosh(double seconds, const Curve& hertz) {
  // The two fades add up to the whole length, so the sound has no steady middle.
  return noise(seconds).band_pass(hertz, 2).low_pass(6000).faded(seconds * 0.45, seconds * 0.55).peaking();
}

Sound thud(double hertz) {
  // The pitch drops as the hit dies away: the default 110 starts at 176 Hz and ends at 77 Hz.
  const Sound body = tone(0.25, {hertz * 1.6, hertz, hertz * 0.8, hertz * 0.7}, {{1, 0.4, 0.15}}).struck();
  return mix({{body}, {tick(0.09, hertz * 5), 0, 0.6}}).peaking();
}

Sound rumble(double seconds) { return noise(seconds).low_pass(240).faded(seconds / 5, seconds / 2).peaking(); }

Sound explosion(double seconds) {
  // The noise is brought to its peak before mixing; otherwise the filter's loss would change its
  // balance against the thud's 0.8.
  return mix({{noise(seconds).low_pass({2200, 500, 250, 120}).struck().peaking()}, {thud(70), 0, 0.8}}).peaking();
}

Sound knock(double hertz) {
  // The partials are not whole multiples of the base, which makes the ear hear a struck object
  // instead of a musical note.
  const Sound wood = ring(0.13, hertz, {{1, 1, 1}, {1.83, 0.5, 0.6}, {2.76, 0.4, 0.4}, {4.4, 0.2, 0.25}});
  return mix({{wood}, {tick(0.02, hertz * 3), 0, 0.4}}).peaking();
}

Sound hammering(int blows, double hertz) {
  return repeat(blows, 0.24, [=](Random& random) {
    // One draw for each blow moves all three layers together: at 200 Hz and a factor of 1.05, the
    // knock is at 210, the latch at 1050 and the thud at 105.
    const double pitch = hertz * random.between(0.95, 1.05);
    return mix({{knock(pitch), 0, 0.8}, {latch(pitch * 5), 0, 0.25}, {thud(pitch / 2), 0, 0.3}});
  });
}

Sound clatter(int pieces, double seconds, double hertz) {
  return scatter(pieces, seconds, [=](Random& random) { return knock(hertz * random.between(0.7, 1.4)); });
}

Sound creak(double seconds, const Curve& slips_per_second) {
  // The slip rate serves as the pitch of a tone rich in harmonics. Both bands filter this same
  // tone, so they act as two resonances of one piece of wood.
  const Sound slips = tone(seconds, slips_per_second, {falling_harmonics(70, 0.1), 0.08, 11});
  return mix({{slips.band_pass({480, 620}, 9)}, {slips.band_pass({1050, 1300}, 11), 0, 0.7}})
      .faded(seconds / 4, seconds / 3)
      .peaking();
}

Sound door() {
  return mix({{latch(1300), 0, 0.5},
              {creak(0.6, {45, 90, 120, 70}), 0.08, 0.6},
              {thud(), 0.68},
              {knock(190), 0.68, 0.5}})
      .peaking();
}

Sound sawing(int strokes, double interval) {
  // The push fills the first 0.55 of the interval and the pull the next 0.42, which leaves a short
  // gap of 0.03 before the next stroke.
  const Sound push = whoosh(interval * 0.55, {1300, 2100, 1500}).fluttering(85, 0.8);
  const Sound pull = whoosh(interval * 0.42, {1400, 1000}).fluttering(110, 0.7);
  return repeat(strokes, interval, mix({{push}, {pull, interval * 0.55, 0.6}}));
}

Sound rustle(double seconds, double hertz) {
  // The count is cut to a whole number: half a second gives 35 crinkles, and less than a
  // seventieth of a second gives none.
  const Sound crinkles = scatter(static_cast<int>(seconds * 70), seconds,
                                 [=](Random& random) { return tick(0.04, hertz * random.between(0.6, 1.5)); });
  return mix({{crinkles}, {whoosh(seconds, hertz), 0, 0.5}})
      .low_pass(hertz * 2.5)
      .faded(seconds / 4, seconds / 2)
      .peaking();
}

Sound dice(int bounces, double seconds) {
  // The halving is a whole-number division, so five bounces give two low knocks and a single
  // bounce gives none.
  return mix({{clatter(bounces, seconds, 1500)}, {clatter(bounces / 2, seconds * 0.8, 380), 0, 0.6}})
      .shaped({1, 0.7, 0.25});
}

Sound clink(double hertz) {
  return ring(0.35, hertz, {{1, 1, 1}, {1.72, 0.6, 0.7}, {2.33, 0.4, 0.5}, {3.9, 0.15, 0.3}});
}

Sound coins(int count, double seconds) {
  return scatter(count, seconds, [](Random& random) { return clink(random.between(2300, 3900)); })
      .shaped({1, 0.9, 0.5});
}

Sound anvil(double hertz) {
  const Sound steel =
      ring(0.9, hertz, {{1, 1, 1}, {1.51, 0.5, 0.6}, {2.74, 0.6, 0.55}, {3.43, 0.3, 0.3}, {5.2, 0.2, 0.2}});
  return mix({{steel}, {tick(0.03, 2500), 0, 0.5}, {knock(240), 0, 0.4}}).peaking();
}

Sound latch(double hertz) {
  return mix({{ring(0.07, hertz, {{1, 1, 1}, {1.62, 0.7, 0.8}, {2.9, 0.4, 0.5}})}, {tick(0.015, 3000), 0, 0.6}})
      .peaking();
}

Sound ratchet(int teeth, double hertz) {
  return repeat(teeth, 0.065, [=](Random& random) { return latch(hertz * random.between(0.93, 1.07)); });
}

Sound armour(double seconds) {
  const Sound links = scatter(static_cast<int>(seconds * 45), seconds,
                              [](Random& random) { return latch(random.between(1700, 3800)); });
  return mix({{links, 0, 0.7}, {rustle(seconds, 1200), 0, 0.6}}).faded(0.03, seconds / 2).peaking();
}

Sound pickaxe(int blows, double hertz) {
  // The blow is mixed once and repeated as it is, so the stones fall alike each time. 0.22 seconds
  // of rubble comes to 7 pieces, since 7.92 is cut down.
  return repeat(blows, 0.42, mix({{clink(hertz), 0, 0.6}, {tick(0.08, 1200), 0, 0.6}, {rubble(0.22), 0.04, 0.3}}));
}

Sound rubble(double seconds) {
  return scatter(static_cast<int>(seconds * 36), seconds,
                 [](Random& random) { return tick(0.07, random.between(250, 1500)); })
      .low_pass(3500)
      .shaped({1, 0.8, 0.2})
      .peaking();
}

Sound sparkle(int count, double note) {
  // The lambda holds step by reference and raises it on each call, so the scale climbs only if
  // repeat calls it in order and before this function returns.
  int step = 0;
  return repeat(count, 0.06, [&](Random&) { return chime(pentatonic(note, step++), 0.5); }).peaking();
}

Sound sword_drawn() {
  const Sound scrape = noise(0.32).band_pass({2200, 3200, 5200}, 7).faded(0.2, 0.05).peaking();
  return mix({{scrape, 0, 0.8}, {ring(0.9, 2450, {{1, 1, 1}, {1.38, 0.6, 0.8}, {2.1, 0.4, 0.5}}), 0.27, 0.5}})
      .peaking();
}

Sound sword_clash(double hertz) {
  const Sound blade =
      ring(0.55, hertz,
           {{1, 0.8, 1}, {1.34, 0.7, 0.8}, {1.97, 1, 0.7}, {2.53, 0.6, 0.6}, {3.31, 0.5, 0.4}, {4.6, 0.3, 0.3}});
  return mix({{blade}, {tick(0.1, 3200), 0, 0.7}, {knock(300), 0, 0.3}}).peaking();
}

Sound melee(int blows, double seconds) {
  return scatter(blows, seconds, [](Random& random) {
    const double hertz = random.between(900, 1600);
    const bool parried = random.chance(0.7);
    // About seven blows in ten meet steel. The others land as a thud between 100 and 178 Hz. The
    // hit comes at 0.12, just before the 0.15-second swing has ended.
    return mix({{whoosh(0.15, {600, 1800}), 0, 0.35}, {parried ? sword_clash(hertz) : thud(hertz / 9), 0.12}});
  });
}

Sound arrow(double flight) {
  return mix({{plucked_string(0.3, 130, 1), 0, 0.7},
              {whoosh(flight, {3200, 1400}), 0.03, 0.5},
              {knock(330), flight},
              {tone(0.25, 150, {{1, 0.6, 0.4}}).fluttering(32, 1).struck(), flight, 0.25}})
      .peaking();
}

Sound marching(int steps) {
  const Sound boots = scatter(6, 0.07, [](Random& random) { return tick(0.12, random.between(180, 700)); });
  return repeat(steps, 0.4, mix({{boots.low_pass(1800)}, {thud(95), 0, 0.35}, {armour(0.2), 0.04, 0.18}})).peaking();
}

Sound gallop(int strides, double interval) {
  return repeat(strides, interval,
                [=](Random& random) {
                  const double hertz = random.between(440, 520);
                  // Three beats and a pause make the gait: with an interval of 0.5 they fall at 0,
                  // 0.1 and 0.21, and the last beat is the heaviest.
                  return mix({{knock(hertz), 0, 0.6},
                              {knock(hertz * 1.2), interval * 0.2, 0.7},
                              {knock(hertz * 0.85), interval * 0.42},
                              {thud(), interval * 0.42, 0.4}});
                })
      .peaking();
}

Sound wind(double seconds, const Curve& hertz) {
  // Both bands filter the same air, so the narrow one whistles along with the broad one instead of
  // sounding like a second wind.
  const Sound air = noise(seconds, hertz.at(0));
  return mix({{air.band_pass(hertz, 1).low_pass(1600)}, {air.band_pass(hertz, 12), 0, 1.2}})
      .faded(seconds * 0.3, seconds * 0.4)
      .peaking();
}

Sound wave(double seconds) {
  const Sound surf = noise(seconds).low_pass({350, 1700, 1100, 600, 400}).faded(seconds * 0.3, seconds * 0.7).peaking();
  // For a wave of 2 seconds, 14 bubbles begin at 0.5 and spread over 1.2 seconds, under the
  // falling part of the surf.
  return mix({{surf}, {bubbles(static_cast<int>(seconds * 7), seconds * 0.6, 700), seconds * 0.25, 0.12}});
}

Sound bubbles(int count, double seconds, double hertz) {
  return scatter(count, seconds, [=](Random& random) {
    const double pitch = hertz * random.between(0.65, 1.5);
    return tone(0.11, {pitch, pitch * 2.2}).struck();
  });
}

Sound fire(double seconds) {
  const Sound crackle = scatter(static_cast<int>(seconds * 16), seconds,
                                [](Random& random) { return tick(0.012, random.between(1200, 4000)); });
  return mix({{noise(seconds).low_pass({400, 1100, 600, 350}).peaking()}, {crackle, 0, 0.5}})
      .faded(seconds / 6, seconds / 2)
      .peaking();
}

Sound birdsong(int chirps, double hertz) {
  return repeat(chirps, 0.13, [=](Random& random) {
    // Braces evaluate their draws from left to right, so the same random sequence gives the same
    // chirp. As arguments of an ordinary call, the draws would have no fixed order.
    const Curve pitch{hertz * random.between(0.8, 1.1), hertz * random.between(1.1, 1.35),
                      hertz * random.between(0.8, 1.2)};
    return tone(random.between(0.06, 0.11), pitch, {{1, 0.06}}).faded(0.02, 0.035);
  });
}

}  // namespace brisolt::art::audio
