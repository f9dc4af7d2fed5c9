#include "world/objects/lib_world_tick.h"

#include "core/game.h"
#include "core/lib_scenes.h"
#include "world/objects/lib_world_garbage.h"
#include "world/objects/svc_world_draw.h"
#include "world/rules/map_push.h"
#include "world/view/svc_arrow_map.h"
#include "world/view/svc_world.h"

namespace brisolt {
namespace {

/// Between two drawings of a push, so that no frame has to do them all.
constexpr Millis drawing_gap = 2;

}  // namespace

void libWorldTick::check(const Reply& message) {
  const std::vector<Json> records = message.json["data"].elements();
  if (std::ranges::none_of(records, &Json::is_object)) return;

  const Point centre = game.SCENES.get<svcWorld>().global_pos();
  const double radius = visible_radius(_W, IS_IPAD);
  tick_.clear();
  Millis delay = 0;
  for (const Json& record : records) {
    auto object = decode_map_object(record);
    if (!object) continue;
    delay += drawing_gap;
    if (distance(object->position, centre) > radius) continue;
    tick_.insert(key_of(*object));
    game.session.after(delay, [this, due = std::move(*object)] { game.drawWORLD.draw(due); });
  }
  // The distance pointer keeps off the names of what has just been drawn.
  game.session.after(delay + drawing_gap, [this] {
    if (game.SCENES.is_showed(Scene::WORLD)) game.arrowWORLD.refresh();
  });
  game.libGARBAGE.clear_old_objects();
}

Json libWorldTick::convert(const Json& record) const { return spell_out_keys(record); }

}  // namespace brisolt
