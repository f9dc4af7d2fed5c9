/*
 * Prunes the map's drawings by handing `keep_only` the latest tick's keys, so the tick must be
 * filled first.
 */
#include "world/objects/lib_world_garbage.h"

#include "core/game.h"
#include "world/objects/lib_world_tick.h"
#include "world/objects/svc_world_draw.h"

namespace brisolt {

void libWorldGarbage::clear_old_objects() { game.drawWORLD.keep_only(game.libWTICK.tick()); }

}  // namespace brisolt
