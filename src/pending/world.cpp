#include "world/view/svc_world.h"

namespace brisolt {

void svcWorld::show(const Params& params) { call(params.event); }
void svcWorld::refresh_map() {}
void svcWorld::teleport(const Teleport&) {}
void svcWorld::stop_tracking() {}

}  // namespace brisolt
