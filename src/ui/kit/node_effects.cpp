/*
 * Sets colour filters on nodes and runs the pulse that draws the eye to one node at a time.
 */
#include "ui/kit/node_effects.h"

#include "core/game.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/time/scheduler.h"

namespace brisolt {

void set_grey(const Handle<>& node, bool coloured) { node->set_filter(filter::Saturation{coloured ? 1.0 : 0.0}); }
void set_brightness(const Handle<>& node, double intensity) { node->set_filter(filter::Brightness{intensity}); }
// 0.5 becomes 180 degrees and 1 a full 360, while 90 is passed on as 90.
void set_hue(const Handle<>& node, double turn) { node->set_filter(filter::Hue{turn <= 1 ? turn * 360 : turn}); }

void anmPulsation(Game& game, const Handle<>& node, std::optional<double> scale) {
  if (!node) return;
  constexpr Millis half_beat = 460;
  const double height = game.metrics._H;
  const Motion beats{.time = half_beat,
                     .scale = -0.00003 * height,
                     .relative = true,
                     .passes = endless,
                     .reflect = true,
                     .tag = pulse_tag};

  // All pulses share one tag, so this stops the earlier one, on whichever node it ran, before the
  // scale is set.
  game.engine.scheduler.cancel_tweens(pulse_tag);
  node->set_scale(scale.value_or(0.00035 * height));
  // On a height of 1000 the scale rises from 0.35 to 0.45, then swings endlessly between 0.45 and
  // 0.42. The beats start on completion because they are relative to the scale reached here.
  node->tween(
      {.time = half_beat, .scale = 0.0001 * height, .relative = true, .tag = pulse_tag, .on_complete = [node, beats] {
         node->tween(beats);
       }});
}

}  // namespace brisolt
