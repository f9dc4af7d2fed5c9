/*
 * Turns the game's parameters into an engine scroll view, filling in friction, bounce and centre
 * where the caller gave none.
 */
#include "ui/kit/svc_scroll.h"

#include "ui/kit/scroll_cue.h"

namespace brisolt {

Handle<ScrollView> svcScroll::create(const Params& params) const {
  const bool sideways = params.type == Type::H;
  // With the defaults, `left` 10 and `width` 800 put the centre at 410. Vertical views bounce by
  // default, sideways ones do not.
  const auto view = params.gr->add<ScrollView>(
      {.size = {params.width, params.height},
       .scroll_size = {params.sWidth, params.sHeight},
       .horizontal = sideways,
       .friction = params.friction.value_or(sideways ? 0.98 : 0.96),
       .bounce = params.bounce.value_or(!sideways),
       .background = params.color,
       .on_scroll = params.func},
      {.x = params.x.value_or(params.left + params.width / 2), .y = params.y.value_or(params.top + params.height / 2)});
  if (!sideways) add_scroll_cue(game, view);
  return view;
}

}  // namespace brisolt
