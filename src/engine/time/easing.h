#pragma once

namespace brisolt {

// clang-format off
enum class Easing {
  linear,
  in_sine, out_sine, in_out_sine,
  in_quad, out_quad, in_out_quad,
  in_cubic, out_cubic, in_out_cubic,
  in_quart, out_quart, in_out_quart,
  in_quint, out_quint, in_out_quint,
  in_expo, out_expo, in_out_expo,
  in_circ, out_circ, in_out_circ,
  in_back, out_back, in_out_back,
  in_elastic, out_elastic, in_out_elastic,
  in_bounce, out_bounce, in_out_bounce,
  there_and_back,  ///< Reaches the goal half way and returns.
};
// clang-format on

/// Maps the share of the time that has passed to the share of the way.
double ease(Easing easing, double progress);

}  // namespace brisolt
