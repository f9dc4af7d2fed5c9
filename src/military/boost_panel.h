#pragma once

#include <string>

#include "core/state/record.h"
#include "engine/base/lifetime.h"
#include "engine/scene/nodes_fwd.h"
#include "ui/kit/pane.h"

namespace brisolt {

class Game;
class ScrollView;

/// The parts that the two speed-up windows share, the building's and the recruiting's: a progress bar with the time
/// left, and a list with a row for each speed-up item, which is used with its button or else bought.
namespace boost_panel {

inline constexpr Size panel_size{1000, 1560};
inline constexpr Size list_size{940, 965};
inline constexpr double row_height = 164;
inline constexpr double row_gap = 10;

/// The bar of the work done and the time left.
struct Progress {
  Handle<Image> bar;
  Handle<ShadowedText> time;
  /// `share` of the work done, from 0 to 1.
  void show(double share, Seconds left) const;
};
/// The bar at that place of the window.
Progress add_progress(const Pane& window, double x);
/// The building's window has an empty dark strip over its list, captioned with dashes; the recruiting's has none.
void add_empty_strip(const Pane& window);

/// The list under the strip, for a `RowList` with `row_gap` and rows of `row_height`.
Handle<ScrollView> add_list(Game& game, const Handle<Group>& window);

struct Row {
  std::string item;    ///< Its key, which names its picture and its description.
  Amount left = 0;     ///< How many the player still has.
  std::string texts;   ///< The group of the "you", "use" and "buy" texts.
  std::string button;  ///< The names of the button, the background and the icon, for the tutorial.
  std::string background;
  std::string icon;
  Action use;  ///< The button's action while the player has one, and else `buy`.
  Action buy;
};
/// The item's row, drawn into its place in the list, which it clears first.
void draw_row(Game& game, const Pane& place, Row row);

}  // namespace boost_panel
}  // namespace brisolt
