/*
 * Turns two pairs of before and after tables into a list of changes, then plays that list on the
 * session's timers. Resources come first and items after them, each in the order of its table. The
 * call returns at once, so a timer has to carry its own change with it, and each group removes
 * itself when its rise ends.
 */
#include "economy/rewards/rising_amounts.h"

#include <string>
#include <vector>

#include "core/game.h"
#include "core/helpers/look_ups.h"
#include "core/helpers/number_texts.h"
#include "core/lib_scenes.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/text.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"

namespace brisolt {
namespace {

constexpr Millis spacing = 700;
// Longer than `spacing`, so neighbours overlap: with starts at 0, 700 and 1400 ms, three are in
// the air before the first ends at 2000.
constexpr Millis rise_time = 2000;

struct Change {
  std::string picture;
  Amount amount = 0;
};

template <typename Key>
void collect(std::vector<Change>& changes, const Table<Key, Amount>& now, const Table<Key, Amount>& before,
             const auto& picture_of) {
  for (const auto& [key, amount] : now) {
    const Amount* old = before.get(key);
    if (old && *old != amount) changes.push_back({picture_of(key), amount - *old});
  }
}

}  // namespace

void float_differences(Game& game, const Resources& new_res, const Resources& old_res, const ItemCounts& new_items,
                       const ItemCounts& old_items) {
  std::vector<Change> changes;
  collect(changes, new_res, old_res, [](const std::string& key) { return "raw/" + key + ".png"; });
  collect(changes, new_items, old_items, [&game](ItemId id) {
    const auto look = search_item(game.TEXTS, id);
    return look ? look->image : std::string();
  });
  const Metrics& screen = game.metrics;
  Millis delay = 0;
  for (const Change& change : changes) {
    // `change` is copied, because `changes` is gone when the timer fires; `game` and its metrics
    // are held by reference and must live until then.
    game.session.after(delay, [&game, &screen, change] {
      const auto rising = game.SCENES.layer(Layer::amounts)
                              ->add_group({.x = screen.centerX, .y = screen.centerY, .name = "rising_amount"});
      const double size = screen._H * 0.06;
      const Mirror mirror(game);
      rising->add_image(change.picture, {.x = mirror.offset(-size * 0.6), .fit_width = size, .fit_height = size});
      // A loss of 250 passes "-" and "250" apart; a gain shows its bare figure.
      rising->add_text(
          change.amount < 0 ? signed_figure("-", std::to_string(-change.amount)) : std::to_string(change.amount),
          {.font = font_dig, .size = screen._H * 0.03, .color = change.amount > 0 ? rgb(0x3ee04a) : rgb(0xff4a3a)},
          {.x = mirror.offset(size * 0.2), .anchor = mirror.anchor(anchor::left)});
      rising->tween({.time = rise_time, .y = screen.centerY - screen._H * 0.2, .alpha = 0, .on_complete = [rising] {
                       rising->remove();
                     }});
    });
    delay += spacing;
  }
}

}  // namespace brisolt
