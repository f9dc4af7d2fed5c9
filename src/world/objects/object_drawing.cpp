/*
 * Gives map drawings their common base: a group on the layer for the object's type, a hit area
 * around it and the menu data for a tap. The group lasts no longer than the drawing, whose
 * destructor removes it.
 */
#include "world/objects/object_drawing.h"

namespace brisolt {

ObjectDrawing::ObjectDrawing(Field& shared, const MapObject& object)
    : field(shared),
      game(shared.game),
      gr(shared.layer(layer_of(object.type))->add_group({.x = object.position.x, .y = object.position.y})) {}

ObjectDrawing::~ObjectDrawing() { gr->remove(); }

bool ObjectDrawing::is_hit(Point on_map) const {
  // The group can be gone before the drawing is, as when rebels arrive and remove it.
  if (!gr) return false;
  const Point offset = on_map - gr->position();
  // A width of 60 reaches just short of 30 to either side; the edge itself does not count.
  return std::abs(offset.x) < hit_area_.width / 2 && std::abs(offset.y) < hit_area_.height / 2;
}

void ObjectDrawing::set_hit_area(Size size) { hit_area_ = size; }

void ObjectDrawing::set_menu(MenuType type, const MapObject& object, bool is_own) {
  // This is a copy, position included, so a drawing that moves its group must do so first or call
  // this again.
  menu_ = {.type = type,
           .is_own = is_own,
           .object = {.id = object.id,
                      .pos = gr->position(),
                      .owner = object.owner,
                      .alliance = object.alliance,
                      .state = object.state,
                      .level = object.level.value_or(0),
                      .kind = object.kind,
                      .power = object.power,
                      .shield = object.shield > 0,
                      .armies = object.armies}};
}

void ObjectDrawing::fade_in() {
  // Starts from nothing, so that the drawing does not flash up at full strength before the tween.
  gr->set_alpha(0);
  gr->tween({.time = time_draw, .alpha = 1});
}

}  // namespace brisolt
