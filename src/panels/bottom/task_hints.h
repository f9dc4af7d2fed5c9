#pragma once

#include <string_view>

#include "core/component.h"
#include "engine/base/geometry.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

class svcDownPanel;

/// The rings and the banner that show a new player where to press for the first special tasks.
class TaskHints final : public Component {
 public:
  TaskHints(Game& owner, svcDownPanel& panel);

  /// Starts the hints of this open task, and ends those of any other.
  void new_tutorial_func(std::string_view task);
  /// Hints at things in the town are hidden on the map.
  void follow_mode();

 private:
  bool town_is_near() const;
  void point_at_items(bool wanted);
  void point_at_parade(bool wanted);
  void point_at_map(bool wanted);
  void add_banner();
  Handle<Sprite> add_ring(const Handle<Group>& parent, Point at);
  void redraw_town();

  svcDownPanel& panel_;
  Handle<Sprite> fire_;       ///< On the items button.
  Handle<Sprite> fire_plac_;  ///< On the town's parade button.
  Handle<Group> first_hunt_;  ///< The banner, and the ring on the map button.
};

}  // namespace brisolt
