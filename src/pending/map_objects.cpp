/*
 * Map objects are neither tracked, cleared nor drawn here: records pass through convert()
 * unchanged, tap() answers false for each point, and group_of() gives an empty handle that callers
 * must expect.
 */
#include "world/objects/lib_world_garbage.h"
#include "world/objects/lib_world_tick.h"
#include "world/objects/svc_world_draw.h"

namespace brisolt {

void libWorldTick::check(const Reply&) {}
Json libWorldTick::convert(const Json& record) const { return record; }

void libWorldGarbage::clear_old_objects() {}

void svcWorldDraw::open(const Handle<Group>&) {}
void svcWorldDraw::close() {}
bool svcWorldDraw::tap(Point) { return false; }
Handle<Group> svcWorldDraw::group_of(ObjectKind, Id) const { return {}; }
void svcWorldDraw::remove_army_pointer(Id) {}

}  // namespace brisolt
