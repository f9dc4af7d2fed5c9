#include "world/armies/lib_world_army.h"
#include "world/armies/svc_world_army.h"

namespace brisolt {

void svcWorldArmy::show() {}
void svcWorldArmy::hide() {}

void libWorldArmy::update_army(const Json&) {}
void libWorldArmy::update_load(const Table<Id, double>&) {}
void libWorldArmy::update_wounded(const Table<Id, Amount>&) {}
void libWorldArmy::update_state(const Table<Id, ArmyState>&) {}
void libWorldArmy::update_time(const Table<Id, Seconds>&) {}

}  // namespace brisolt
