/*
 * The map mark screen closes on opening; the world menu ignores show and hide and reports neither
 * an opened menu nor a pointer.
 */
#include "pending/unbuilt.h"
#include "world/armies/svc_map_mark.h"
#include "world/armies/svc_world_menu.h"

namespace brisolt {

void svcMapMark::show() { close_unbuilt(game, key); }

void svcWorldMenu::show(const MenuParams&) {}
void svcWorldMenu::hide() {}
bool svcWorldMenu::has_opened() const { return false; }
bool svcWorldMenu::has_pointer() const { return false; }

}  // namespace brisolt
