#include "world/armies/lib_world_army.h"
#include "world/armies/svc_world_army.h"

namespace brisolt {

void svcWorldArmy::show() {}
void svcWorldArmy::hide() {}

void libWorldArmy::update_army(const Json&) {}
void libWorldArmy::update_load(const ByArmy&) {}
void libWorldArmy::update_wounded(const ByArmy&) {}
void libWorldArmy::update_state(const ByArmy&) {}
void libWorldArmy::update_time(const ByArmy&) {}

}  // namespace brisolt
