#include "world/objects/lib_world_tick.h"
#include "world/view/svc_world.h"

namespace brisolt {

void svcWorld::show(const Params& params) { call(params.event); }
void svcWorld::refresh_map() {}
void svcWorld::teleport(const Teleport&) {}
void svcWorld::stop_tracking() {}

void libWorldTick::check(const Reply&) {}
Json libWorldTick::convert(const Json& record) { return record; }

}  // namespace brisolt
