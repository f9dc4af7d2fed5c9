#include "economy/svc_market.h"
#include "economy/svc_store.h"
#include "pending/unbuilt.h"

namespace brisolt {

void svcMarket::start_service(const std::string&) { close_unbuilt(game, key); }

void svcStore::show() { close_unbuilt(game, key); }
void svcStore::sel_tab(Tab) {}

}  // namespace brisolt
