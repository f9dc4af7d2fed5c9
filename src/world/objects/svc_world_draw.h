#pragma once

#include "core/component.h"
#include "engine/scene/nodes_fwd.h"
#include "world/rules/map_object.h"

namespace brisolt {

/// Owns the drawings of everything that stands or moves on the world map.
class svcWorldDraw final : public Component {
 public:
  using Component::Component;

  /// Makes the object layers inside `parent`, whose coordinates are map pixels.
  void open(const Handle<Group>& parent);
  void close();

  /// Gives a tap to the object under that point of the screen, which opens its ring menu. False on open ground.
  bool tap(Point on_screen);

  /// The group of a drawn object, with its origin where the object stands; empty when it is not on the map.
  Handle<Group> group_of(ObjectKind kind, Id id) const;
  /// Takes the tutorial's pointer off one of the player's armies, if it has one.
  void remove_army_pointer(Id army);
};

}  // namespace brisolt
