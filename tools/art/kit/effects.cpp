/*
 * Paints light, fire, smoke and bursts from gradients and simple paths. Effects with a `phase`
 * loop, so their motions complete whole cycles between 0 and 1, while those with a `progress` play
 * once. Nothing is remembered between frames: a random generator restarts from the seed in each
 * call, so every particle must draw its numbers in the same order in each frame or it would jump.
 */
#include "art/kit/effects.h"

#include "art/kit/random.h"

namespace brisolt::art {
namespace {

// Also right below zero: -0.25 becomes 0.75.
double wrapped(double value) { return value - std::floor(value); }

/// Rises from 0 to 1 and falls back as `life` runs from 0 to 1.
double swell(double life) { return std::sin(pi * life); }

// Fast at first, then slowing: halfway through, 0.875 of the way is done.
double ease_out(double progress) { return 1 - std::pow(1 - progress, 3); }

Path tongue(Point root, double width, double height, double sway) {
  const Point tip = root + Point{sway, -height};
  const auto flank = [&](double side) { return root + Point{side * width / 2, -width * 0.45}; };
  // The waist leans against the sway of the tip, which bends the flame into an S.
  const Point waist = root + Point{-sway * 0.7, -height * 0.68};
  return Path()
      .move(tip)
      .curve(waist + Point{width * 0.2, 0}, flank(1) - Point{0, height * 0.25}, flank(1))
      .arc(root - Point{0, width * 0.45}, {width / 2, width * 0.45}, 0, pi)
      .curve(flank(-1) - Point{0, height * 0.25}, waist - Point{width * 0.2, 0}, tip)
      .close();
}

void flames(Canvas& canvas, Box area, double phase, const Paint& paint, Random& random) {
  // Always odd and at least 3, so one tongue stands in the middle: a square area gets 5, one twice
  // as wide as high 9.
  const int count = 3 + 2 * static_cast<int>(area.w / area.h * 1.6);
  for (int i = 0; i < count; ++i) {
    const double across = (i + 0.5) / count;
    // Tongues beat once or twice per loop by turns. Whole numbers make the last frame lead back
    // into the first.
    const double beat = tau * (phase * (1 + i % 2) + random.unit());
    // The squared swell makes the middle tallest: 0.85 of the area, or just about all of it at the
    // height of a beat.
    const double height = area.h * (0.35 + 0.5 * std::pow(swell(across), 2)) * (1 + 0.18 * std::sin(beat));
    const double width = std::min(area.w * 1.7 / count, height * 0.7);
    const double sway = width * 0.3 * std::sin(tau * (phase + random.unit()));
    canvas.fill(tongue(area.at(mix(0.12, 0.88, across), 1), width, height, sway), paint);
  }
}

}  // namespace

void glow(Canvas& canvas, Point center, double radius, Color color) {
  canvas.spot(Box::around(center, 2 * radius, 2 * radius), color);
  // A paler core at half the size makes the middle look hotter than the rim.
  canvas.spot(Box::around(center, radius, radius), color.lighter(0.7).alpha(0.8));
}

void rays(Canvas& canvas, Point center, double radius, Color color, int count, double phase) {
  const double step = tau / count;
  for (int i = 0; i < count; ++i) {
    // Long and short rays alternate, so a loop turns by two steps. With an even count each ray
    // then ends on one of its own length; one step would swap them.
    const double angle = step * (i + 2 * phase);
    const double reach = i % 2 == 0 ? radius : radius * 0.78;
    const Paint fade = radial(center, reach, {{0, color}, {0.45, color.alpha(0.45)}, {1, color.alpha(0)}});
    // The narrow wedge lies over the wide one, giving each ray a bright core and softer sides.
    for (const double half : {0.3, 0.17}) {
      canvas.fill(Path().move(center).arc(center, {reach, reach}, angle - step * half, angle + step * half), fade);
    }
  }
}

void sparkle(Canvas& canvas, Point center, double radius, Color color) {
  if (radius <= 0) return;
  canvas.spot(Box::around(center, radius * 1.5, radius * 1.5), color.alpha(0.7));
  Path glint = Path().move(center + polar(0, radius));
  for (int i = 1; i <= 4; ++i) {
    // Control points close to the centre pull the sides in, which leaves four sharp points a
    // quarter turn apart.
    glint.quad(center + polar((i - 0.5) * pi / 2, radius * 0.1), center + polar(i * pi / 2, radius));
  }
  canvas.fill(glint, radial(center, radius, palette::white.alpha(color.a), color));
}

void sparkles(Canvas& canvas, Box area, double phase, const Twinkle& twinkle) {
  Random random(twinkle.seed);
  for (int i = 0; i < twinkle.count; ++i) {
    const Point at = random.in(area.inset(twinkle.radius));
    // Starts are spread evenly over the loop. Cubing shortens the flash: a quarter of the way
    // through its life a sparkle has only about 0.35 of its full size.
    const double size = random.between(0.55, 1) * std::pow(swell(wrapped(phase + 1.0 * i / twinkle.count)), 3);
    sparkle(canvas, at, twinkle.radius * size, twinkle.color);
  }
}

void puff(Canvas& canvas, Point center, double radius, Color color, int seed) {
  constexpr int lobes = 6;
  Random random(seed);
  const auto lobe = [&](Point at, double size, Color tone) {
    canvas.fill(circle(at, size), radial(at, size, {{0, tone}, {0.6, tone.alpha(0.75)}, {1, tone.alpha(0)}}));
  };
  for (int i = 0; i < lobes; ++i) {
    const Point offset = polar(tau * (i + random.unit()) / lobes, 0.42);
    // Positive for lobes towards the top, and a little more so to the left, because y grows
    // downwards. Those are lightened and the opposite ones darkened.
    const double sunward = -(offset.x * 0.6 + offset.y);
    const Color tone = sunward > 0 ? color.lighter(sunward * 0.4) : color.darker(-sunward * 0.45);
    lobe(center + offset * radius, radius * random.between(0.45, 0.58), tone.alpha(0.8));
  }
  // Fills the middle that the ring of lobes leaves thin.
  lobe(center - Point{0.1, 0.12} * radius, radius * 0.6, color.lighter(0.1).alpha(0.8));
}

void smoke(Canvas& canvas, Box area, double phase, const Plume& plume) {
  // Leaves room for the drift on either side, so `drift` must stay below 0.5 in size or no radius
  // remains.
  const double widest = std::min(area.w * (0.5 - std::abs(plume.drift)), area.h * 0.3);
  for (int i = 0; i < plume.puffs; ++i) {
    // Puffs follow each other at even distances: at phase 0, four of them are at 0, 0.25, 0.5 and
    // 0.75 of their lives.
    const double life = wrapped(phase + 1.0 * i / plume.puffs);
    const double radius = widest * mix(0.22, 0.95, life);
    const double wander = 0.05 * life * std::sin(life * 5 + i * 2.4 + plume.seed);
    const Point at{area.at(0.5 + plume.drift * life * life + wander, 0).x,
                   mix(area.bottom() - widest * 0.22, area.y + widest, life)};
    // Zero at both ends of a life, which hides the jump from the top back to the bottom.
    const double density = smoothstep(0, 0.08, life) * (1 - smoothstep(0.3, 1, life));
    // The seed belongs to the puff and not to the frame, so its lobes keep their shape as it
    // rises.
    puff(canvas, at, radius, plume.color.alpha(density), plume.seed * 31 + i);
  }
}

void fire(Canvas& canvas, Box area, double phase, int seed) {
  Random random(seed);
  canvas.spot(area.part(0, 0.3, 1, 0.7), {0xff8a20, 0.5});
  const Box outer = area.part(0.06, 0.04, 0.88, 0.94);
  const Box middle = area.part(0.17, 0.27, 0.66, 0.7);
  const Box heart = area.part(0.3, 0.54, 0.4, 0.42);
  // The three sets of flames are softened together as one group. They share `random`, so changing
  // the number of tongues in one also changes those after it and the embers.
  canvas.layer({.blur = area.shorter() * 0.012}, [&] {
    flames(canvas, outer, phase, vertical(outer, {0xd42d12, 0.8}, 0xf4681a), random);
    flames(canvas, middle, phase, vertical(middle, 0xfb8a1c, 0xffbc38), random);
    flames(canvas, heart, phase, vertical(heart, 0xffdc58, 0xfff8cc), random);
  });
  for (int i = 0; i < 6; ++i) {
    const double life = wrapped(phase + random.unit());
    const Point at = area.at(random.between(0.25, 0.75) + 0.06 * std::sin(life * tau + i), mix(0.55, 0.03, life));
    // An ember has no size at the start and end of its rise, so its return to the bottom is not
    // seen.
    canvas.fill(circle(at, area.shorter() * 0.022 * swell(life)), Color{0xffc850, 0.9});
  }
}

void explosion(Canvas& canvas, Point center, double radius, double progress, int seed) {
  constexpr int billows = 11;
  Random random(seed);
  const double spread = radius * mix(0.25, 1.0, ease_out(progress));
  // Yellow turns orange by 0.3 and then, from 0.25 to 0.6, to the grey of smoke.
  const Color heat = mix(mix(Color{0xffd84a}, 0xf0601a, smoothstep(0, 0.3, progress)), Color{0x57504e},
                         smoothstep(0.25, 0.6, progress));
  for (int i = 0; i < billows; ++i) {
    const Point at = center + polar(tau * i / billows, spread * random.between(0.15, 0.55));
    puff(canvas, at, spread * random.between(0.3, 0.44), heat.alpha(1 - smoothstep(0.5, 1, progress)), seed + i);
  }
  glow(canvas, center, spread, Color{0xffd470, 1 - smoothstep(0.05, 0.45, progress)});
}

void firework(Canvas& canvas, Point center, double radius, double progress, Color color, int seed) {
  constexpr int sparks = 54;
  constexpr int trail_points = 6;
  Random random(seed);
  const double brightness = 1 - smoothstep(0.6, 1, progress);
  glow(canvas, center, radius * mix(0.3, 1.0, ease_out(progress)), color.alpha(0.8 * std::pow(1 - progress, 4)));
  for (int i = 0; i < sparks; ++i) {
    // Sparks take turns in three rings, around 0.82, 0.62 and 0.42 of the radius.
    const Point reach =
        polar(tau * (i + random.spread(0.4)) / sparks, radius * (0.82 - i % 3 * 0.2 + random.spread(0.05)));
    std::vector<Point> trail;
    for (int k = 0; k < trail_points; ++k) {
      // The trail runs from an earlier moment to the present one. At a progress of 0.5 its tail is
      // at 0.5 * 0.325 = 0.1625 and its head at 0.5. The tail catches up over time, so trails
      // shorten.
      const double time = progress * mix(mix(0.2, 0.45, progress), 1.0, k / (trail_points - 1.0));
      // The squared time lets sparks sag as if under gravity.
      trail.push_back(center + reach * ease_out(time) + Point{0, radius * 0.13 * time * time});
    }
    // At the start the points nearly coincide and give the gradient no direction. The spark's
    // random numbers are drawn by now, so skipping it leaves the others unchanged.
    if ((trail.back() - trail.front()).length() < 0.5) continue;
    const Color tone = (i % 3 == 2 ? color.lighter(0.6) : color).alpha(brightness);
    canvas.stroke(spline(trail), linear(trail.front(), trail.back(), tone.alpha(0), tone), radius * 0.022);
    sparkle(canvas, trail.back(), radius * (0.05 + 0.025 * std::sin(progress * 30 + i)), tone.lighter(0.4));
  }
}

void gleam(Canvas& canvas, Box area, double progress) {
  // The middle of the band starts and ends well beyond the sides, so the light sweeps in and out.
  // Blending atop confines it to what is painted.
  const Point center = area.at(mix(-0.4, 1.4, progress), 0.5);
  const Point half = Point{1, 0.45} * (area.shorter() * 0.22);
  const Color light{0xfffbe8, 0.75};
  canvas.fill(rect(area),
              linear(center - half, center + half, {{0, light.alpha(0)}, {0.5, light}, {1, light.alpha(0)}}),
              Blend::atop);
}

}  // namespace brisolt::art
