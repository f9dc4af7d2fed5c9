#include "engine/time/easing.h"

#include <array>
#include <cmath>
#include <numbers>

namespace brisolt {
namespace {

using std::numbers::pi;
using Curve = double (*)(double);

double sine(double t) { return 1 - std::cos(t * pi / 2); }

template <int exponent>
double power(double t) {
  return std::pow(t, exponent);
}

double expo(double t) { return std::exp2(10 * (t - 1)); }

double circ(double t) { return 1 - std::sqrt(1 - t * t); }

double back(double t) {
  constexpr double pull = 1.70158;  // Swings out by a tenth of the way.
  return t * t * ((pull + 1) * t - pull);
}

double elastic(double t) {
  constexpr double period = 0.3;
  return expo(t) * std::cos((t - 1) * 2 * pi / period);
}

/// A ball's flights run backwards in time: each is half as long as the next and a quarter as high.
double bounce(double t) {
  constexpr double first_fall = 1 / 2.75;
  constexpr int rebounds = 3;
  double from_peak = 1 - t;
  double half_flight = first_fall;
  for (int i = 0; i < rebounds && from_peak > half_flight; ++i) {
    from_peak -= half_flight * 1.5;
    half_flight /= 2;
  }
  return (half_flight * half_flight - from_peak * from_peak) / (first_fall * first_fall);
}

/// The "in" form of each family, in the order of `Easing`. The other two forms are its mirror images.
constexpr std::array<Curve, 10> families{sine, power<2>, power<3>, power<4>, power<5>,
                                         expo, circ,     back,     elastic,  bounce};
enum Form { in, out, in_out, form_count };
static_assert(static_cast<int>(Easing::there_and_back) - static_cast<int>(Easing::in_sine) ==
              families.size() * form_count);

}  // namespace

double ease(Easing easing, double progress) {
  if (progress <= 0) return 0;
  if (progress >= 1) return easing == Easing::there_and_back ? 0 : 1;
  if (easing == Easing::linear) return progress;
  if (easing == Easing::there_and_back) return 1 - std::abs(2 * progress - 1);

  const int index = static_cast<int>(easing) - static_cast<int>(Easing::in_sine);
  const Curve curve = families[index / form_count];
  switch (index % form_count) {
    case in: return curve(progress);
    case out: return 1 - curve(1 - progress);
    default: return progress < 0.5 ? curve(2 * progress) / 2 : 1 - curve(2 - 2 * progress) / 2;
  }
}

}  // namespace brisolt
