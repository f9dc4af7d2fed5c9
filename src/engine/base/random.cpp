#include "engine/base/random.h"

namespace brisolt {

int Random::between(int low, int high) {
  if (high <= low) return low;
  // At most 2^32 values are drawn from 2^64, so the remainder's bias is beyond measuring.
  const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
  return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

double Random::real(double low, double high) {
  const double fraction = static_cast<double>(next() >> 11) * 0x1p-53;
  return low + (high - low) * fraction;
}

// SplitMix64. The standard distributions differ between libraries, so they would not repeat a run elsewhere.
std::uint64_t Random::next() {
  std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
  return mixed ^ mixed >> 31;
}

}  // namespace brisolt
