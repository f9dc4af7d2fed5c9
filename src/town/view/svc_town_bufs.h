#pragma once

#include <array>
#include <optional>

#include "core/component.h"
#include "engine/scene/nodes_fwd.h"
#include "town/rules/town_regulation.h"
#include "ui/kit/time_plate.h"

namespace brisolt {

/// The circles at the screen's left edge that stand for the constructions which may run at once. A tap on a busy one
/// leads to its building.
class svcTownBufs final : public Component {
 public:
  using Component::Component;

  /// The host lies at the screen's origin. The circles are named "queue_1" and "queue_2".
  void create(const Handle<Group>& host);
  /// Runs every second by itself. Harmless while the circles are hidden.
  void refresh();
  void hide();
  /// Where the circles stand on the screen: none while they are not drawn.
  std::optional<Bounds> bounds() const;

 private:
  struct Place {
    int slot = 0;  ///< 0 while it is free.
    Handle<Image> idle;
    Handle<Group> busy;
    TimePlate time;
  };

  void draw_place(int index);

  Handle<Group> GR;
  std::array<Place, running_limit> places_;
};

}  // namespace brisolt
