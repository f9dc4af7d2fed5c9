#include "world/objects/lib_world_garbage.h"

#include <set>

#include "core/game.h"
#include "world/objects/lib_world_tick.h"
#include "world/objects/svc_world_draw.h"

namespace brisolt {

void libWorldGarbage::clear_old_objects() {
  std::set<ObjectKey> carried;
  for (const MapObject& object : game.libWTICK.tick()) carried.insert(key_of(object));
  game.drawWORLD.keep_only(carried);
}

}  // namespace brisolt
