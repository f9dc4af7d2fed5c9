#pragma once

// What the items screen and the shop share: in the header, the money counters, the strip that leads from one to the
// other and the row of four tabs; at the foot, the panel that describes the chosen entry.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

class Game;

/// The gold and ruby counters at the top right in either reading direction, since the back button keeps the top left.
struct ShopCounters {
  Handle<Text> ruby;
  Handle<Text> gold;

  /// Shows the amounts that `CONFIG` holds.
  void update(const Game& game) const;
};
/// The counters' texts are named `name_prefix` + "ruby" and + "gold".
ShopCounters add_shop_counters(Game& game, const Handle<Group>& parent, const std::string& name_prefix);

enum class ShopPage { item, store };
/// The two labels under the header, named "strip_item" and "strip_store". A tap on the one that is not current runs
/// `to_other`. Gives the groups of both, the items screen's first.
std::pair<Handle<Group>, Handle<Group>> add_shop_strip(Game& game, const Handle<Group>& parent, ShopPage current,
                                                       Action to_other);

struct TabLabel {
  std::string name;  ///< Of the tab's face that is touched.
  std::string text;
};
struct TabFaces {
  Handle<Image> on;
  Handle<Image> off;  ///< The one that is touched.
};
/// Four tabs side by side just below `top`, the first on the left in the reading direction. A finger coming down on a
/// tab calls `select` with its place.
std::vector<TabFaces> add_tab_strip(Game& game, const Handle<Group>& parent, double top,
                                    const std::vector<TabLabel>& labels, const std::function<void(int)>& select);

/// The panel across the foot of the screen, with the chosen entry's name and description, "---" until one is chosen.
struct ShopDescription {
  Handle<Image> plate;
  Handle<Text> name;
  Handle<Text> desc;
  double y = 0;  ///< The plate's centre, and its size.
  double width = 0;
  double height = 0;
};
ShopDescription add_shop_description(Game& game, const Handle<Group>& parent);

}  // namespace brisolt
