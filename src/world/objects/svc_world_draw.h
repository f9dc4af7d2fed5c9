#pragma once

#include <memory>
#include <set>

#include "core/component.h"
#include "engine/scene/nodes_fwd.h"
#include "world/rules/object_key.h"

namespace brisolt {

class ObjectDrawing;
class svcWorld;

/// Owns the drawings of everything that stands or moves on the world map.
class svcWorldDraw final : public Component {
 public:
  explicit svcWorldDraw(Game& owner);
  ~svcWorldDraw() override;

  /// Makes the object layers inside `parent`, whose coordinates are map pixels.
  void open(const Handle<Group>& parent);
  void close();

  /// Draws an object, or brings its drawing up to date. Nothing happens while the map is closed.
  void draw(const MapObject& object);
  /// Removes every other drawing, and stops following it.
  void keep_only(const std::set<ObjectKey>& carried);

  /// Gives a tap to the object under that point of the screen, which opens its ring menu. False on open ground.
  bool tap(Point on_screen);

  /// The group of a drawn object, with its origin where the object stands; empty when it is not on the map.
  Handle<Group> group_of(ObjectKind kind, Id id) const;
  /// Takes the tutorial's pointer off one of the player's armies, if it has one.
  void remove_army_pointer(Id army);

 private:
  struct Opening;

  svcWorld& world() const;
  bool is_followed(const ObjectKey& key) const;
  void stop_following(const ObjectKey& key);
  ObjectDrawing* find(const ObjectKey& key) const;
  const ObjectDrawing* pick(Point on_map) const;
  void show_riding_menu(const ObjectDrawing& carrier);

  std::unique_ptr<Opening> open_;
};

}  // namespace brisolt
