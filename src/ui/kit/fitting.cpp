/*
 * Fits nodes into the room they have. Texts change their font size step by step, since their width
 * has to be measured anew after each change, while other nodes are scaled by a single factor.
 */
#include "ui/kit/fitting.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "engine/scene/text.h"

namespace brisolt {

void text_resize(const Handle<Text>& text, double width, double max_size, double min_size) {
  constexpr double close_enough = 10;
  const auto excess = [&] { return text->text_size().width - width; };
  // The handle is tested before anything is measured. For a width of 200, texts from 191 to 209
  // wide stay as they are.
  if (!text || std::abs(excess()) < close_enough) return;

  if (excess() > 0) {
    while (excess() > 0 && text->font_size() >= std::max(min_size, 2.0)) text->set_font_size(text->font_size() - 1);
    return;
  }
  // Growing ends at the first size that reaches the width or at `max_size`, so the text may end
  // slightly wider than asked.
  do {
    text->set_font_size(std::min(text->font_size() + 1, max_size));
  } while (excess() < 0 && text->font_size() < max_size);
}

void set_frame_size(const Handle<>& node, double width, double height, bool enlarge) {
  const Size own = node->size();
  if (own.width <= 0 || own.height <= 0) return;
  // The smaller ratio keeps the proportions: 200 by 100 in a box of 100 by 100 gives 0.5.
  const double factor = std::min(width / own.width, height / own.height);
  if (factor <= 1 || enlarge) node->set_scale({node->scale().x * factor, node->scale().y * factor});
}

void keep_on_screen(const Game& game, const Handle<>& node) {
  set_frame_size(node, game.metrics._W * 0.97, game.metrics.FULL_H, /*enlarge=*/false);
}

bool hasCollidedRect(const Handle<>& a, const Handle<>& b) {
  return a && b && a->screen_bounds().overlaps(b->screen_bounds());
}

}  // namespace brisolt
