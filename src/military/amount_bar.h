#pragma once

#include <functional>
#include <string>

#include "core/state/record.h"
#include "engine/base/lifetime.h"
#include "engine/scene/handle.h"

namespace brisolt {

class Game;
class Pane;
class TextInput;

/// The bar in which an amount of units is set, as the recruiting window and the dismissal panel have it: from left to
/// right hidden fields that step by -100 and -10, a number field of four digits, then fields of +10 and +100. A touch
/// on a field steps at once with a click, and held for 800 ms again every 60 ms.
struct AmountBar {
  std::string picture;
  std::string input_id;
  std::string step_name;             ///< Before each field's step, for the tutorial: "step_" gives "step_-100".
  std::function<bool(Amount)> step;  ///< False when the step changed nothing, which ends a repeat.
  std::function<bool()> enabled;     ///< While false, a touch on a field neither clicks nor steps.
  Action on_closed;                  ///< When the player closes the number field.
};

/// Draws the bar in the middle of `box` and gives its number field, which starts at "0".
Handle<TextInput> add_amount_bar(Game& game, const Pane& box, AmountBar bar);

}  // namespace brisolt
