#pragma once

#include <optional>
#include <string>

#include "engine/scene/group.h"
#include "world/objects/field.h"
#include "world/objects/map_look.h"
#include "world/rules/menu_params.h"

namespace brisolt {

/// The picture of one object on the map. It is made once and then brought up to date by every push, the first included.
/// It may end early by removing its group; the next push that carries the object then draws it anew.
class ObjectDrawing {
 public:
  ObjectDrawing(const ObjectDrawing&) = delete;
  ObjectDrawing& operator=(const ObjectDrawing&) = delete;
  virtual ~ObjectDrawing();

  /// False when the object has changed so much that it needs a new drawing.
  virtual bool can_show(const MapObject&) const { return true; }
  virtual void update(const MapObject&) {}

  /// Its origin is where the object stands.
  const Handle<Group>& group() const { return gr; }
  bool is_hit(Point on_map) const;
  /// All but the tapped cell. Nothing for an object that has no ring menu.
  const std::optional<MenuParams>& menu() const { return menu_; }
  /// Whether a tap makes the camera follow it.
  virtual bool is_moving() const { return false; }

 protected:
  ObjectDrawing(Field& shared, const MapObject& object);

  /// A box around the origin that takes taps.
  void set_hit_area(Size size);
  /// Gives the object a ring menu, which is told what `object` says and where the group stands now.
  void set_menu(MenuType type, const MapObject& object, bool is_own = false);
  TapData& tap_data() { return menu_->object; }

  void fade_in();

  Field& field;
  Game& game;
  Handle<Group> gr;

 private:
  Size hit_area_;
  std::optional<MenuParams> menu_;
};

}  // namespace brisolt
