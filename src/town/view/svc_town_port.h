#pragma once

#include "core/component.h"
#include "core/state/building.h"
#include "engine/base/geometry.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

struct Reply;

/// The chest beside the mystical garden, which fills every two hours.
class svcTownPort final : public Component {
 public:
  using Component::Component;

  /// Takes a layer of the town's map, and the garden's slot in it. The waiting chest is named "garden_chest".
  void init(const Handle<Group>& host, Bounds slot);
  /// A collection that has begun still takes place.
  void hide();

 private:
  Building* garden() const;
  void draw();
  void draw_countdown(Seconds cycle_start);
  void draw_waiting_chest();
  void open();
  void collect(Id garden_id);
  void take_content(const Reply& reply);

  /// Replaces what was drawn with an empty group at the chest's place.
  void clear();
  void draw_opening_chest();
  Handle<Image> add_body();
  void hop(double height, Millis rise_time, Action on_landing = {});

  Handle<Group> host_;
  Point center_;
  double sz = 0;
  Handle<Group> GR;
  Lifetime collecting_;  ///< Alive from the tap until the reply, or until the player logs out.
};

}  // namespace brisolt
