/*
 * Turns seeds and positions into repeatable numbers. `Random` steps a counter and `noise` hashes
 * grid corners, and both end in `scramble`, so equal input gives equal output. `noise` blends the
 * corners smoothly and adds finer, weaker octaves.
 */
#include "art/kit/random.h"

namespace brisolt::art {
namespace {

/// The finaliser of SplitMix64, scaled to 0..1.
double scramble(std::uint64_t bits) {
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
}

double lattice(std::int64_t x, std::int64_t y, int seed, int period) {
  if (period > 0) {
    // The second remainder folds negatives into range: with a period of 4, -1 becomes 3.
    x = (x % period + period) % period;
    y = (y % period + period) % period;
  }
  return scramble(static_cast<std::uint64_t>(x * 73856093 + y * 19349663 * 4099 + seed * 83492791LL + 1));
}

double octave(Point at, int seed, int period) {
  const auto x = static_cast<std::int64_t>(std::floor(at.x));
  const auto y = static_cast<std::int64_t>(std::floor(at.y));
  const double u = smoothstep(0, 1, at.x - x);
  const auto row = [&](std::int64_t line) {
    return mix(lattice(x, line, seed, period), lattice(x + 1, line, seed, period), u);
  };
  return mix(row(y), row(y + 1), smoothstep(0, 1, at.y - y));
}

}  // namespace

Random::Random(std::string_view seed) : state_(hash_of(seed)) {}

double Random::unit() { return scramble(state_ += 0x9e3779b97f4a7c15); }

double noise(Point at, NoiseStyle style) {
  double sum = 0;
  double weights = 0;
  for (int level = 0; level < style.octaves; ++level) {
    const int frequency = 1 << level;
    // The period grows with the frequency, so that the octaves repeat over the same distance.
    sum += octave(at * frequency, style.seed + level * 101, style.period * frequency) / frequency;
    weights += 1.0 / frequency;
  }
  // Brings the sum back to 0..1: three octaves weigh 1 + 0.5 + 0.25 = 1.75.
  return sum / weights;
}

std::uint64_t hash_of(std::string_view bytes, std::uint64_t start) {
  for (const unsigned char byte : bytes) start = (start ^ byte) * 0x100000001b3;
  return start;
}

}  // namespace brisolt::art
