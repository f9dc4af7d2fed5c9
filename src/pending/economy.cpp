/*
 * The store closes on opening, and choosing a tab does nothing.
 */
#include "economy/svc_store.h"
#include "pending/unbuilt.h"

namespace brisolt {

void svcStore::show() { close_unbuilt(game, key); }
void svcStore::sel_tab(Tab) {}

}  // namespace brisolt
