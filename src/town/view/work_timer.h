#pragma once

#include "core/component.h"
#include "engine/base/geometry.h"
#include "engine/scene/nodes_fwd.h"
#include "town/rules/building_times.h"
#include "ui/kit/time_plate.h"

namespace brisolt {

/// The bar on a building that shows the time left of its work, with the button that boosts it.
class WorkTimer final : public Component {
 public:
  WorkTimer(Game& owner, Building building, Progress progress, const Handle<Group>& parent, Point position,
            Action on_end);

  /// Both are absent on a workshop's order, which cannot be boosted. They are named after the slot: "gear_6",
  /// "boost_6".
  Handle<Image> gear;
  Handle<> boost;
  /// False in the last two seconds, when a boost would come too late.
  bool is_order_boost = true;

 private:
  void draw_bar();
  void draw_gear();
  void create_button_boost();
  void setProgress();

  const Building building_;
  const Action on_end_;
  Progress progress_;
  bool looks_free_ = false;
  Timer time_control;

  Handle<Group> group_;
  TimePlate bar_;
};

}  // namespace brisolt
