#include "alliance/svc_alliance_science.h"
#include "alliance/svc_alliance_store.h"
#include "pending/unbuilt.h"

namespace brisolt {

void svcAllianceScience::show(const Params&) { close_unbuilt(game, key); }

void svcAllianceStore::show(const Params&) { close_unbuilt(game, key); }

}  // namespace brisolt
