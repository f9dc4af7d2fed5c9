#include "pending/unbuilt.h"
#include "world/armies/lib_world_army.h"
#include "world/armies/svc_map_mark.h"
#include "world/armies/svc_world_army.h"
#include "world/armies/svc_world_menu.h"

namespace brisolt {

void svcWorldArmy::show() {}
void svcWorldArmy::hide() {}
void svcWorldArmy::select_army(int) {}
void svcWorldArmy::hide_wounded() {}

void svcMapMark::show() { close_unbuilt(game, key); }

void svcWorldMenu::show(const MenuParams&) {}
void svcWorldMenu::hide() {}
bool svcWorldMenu::has_opened() const { return false; }
bool svcWorldMenu::has_pointer() const { return false; }

void libWorldArmy::update_army(const Json&) {}
void libWorldArmy::update_load(const Table<Id, double>&) {}
void libWorldArmy::update_wounded(const Table<Id, Amount>&) {}
void libWorldArmy::update_state(const Table<Id, ArmyState>&) {}
void libWorldArmy::update_time(const Table<Id, Seconds>&) {}

}  // namespace brisolt
