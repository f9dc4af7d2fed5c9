#include "ui/kit/scroll_cue.h"

#include "core/game.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/widgets/scroll_view.h"

namespace brisolt {
namespace {

constexpr Millis look_period = 100;
constexpr Millis bob_time = 700;
constexpr double width_share = 0.06;  ///< Of the screen's width.
/// Less than this of the list left below is as good as the end.
constexpr double slack = 2;

}  // namespace

void add_scroll_cue(const Game& game, const Handle<ScrollView>& view) {
  const auto parent = view->parent();
  if (!parent) return;
  const Bounds box = view->bounds();
  const double width = game.metrics.FULL_W * width_share;
  const auto cue = parent->add_image("interface/scroll_more.png", {.x = (box.left + box.right) / 2,
                                                                   .y = box.bottom + width * 0.3,
                                                                   .fit_width = width,
                                                                   .visible = false,
                                                                   .name = "scroll_more"});
  cue->tween({.time = bob_time, .y = cue->y() + width * 0.2, .passes = endless, .reflect = true});
  const auto look = [view, cue] {
    const double hidden_below = view->scroll_size().height - view->height() + view->content_position().y;
    if (const bool more = hidden_below > slack; more != cue->visible()) cue->set_visible(more);
  };
  look();
  view->scope().repeat(look_period, endless, [look](int) { look(); });
}

}  // namespace brisolt
