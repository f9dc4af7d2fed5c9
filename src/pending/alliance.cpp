#include "alliance/svc_alliance_main.h"
#include "alliance/svc_alliance_select.h"
#include "pending/unbuilt.h"

namespace brisolt {

void svcAllianceMain::create(const Params&) { close_unbuilt(game, key); }

void svcAllianceSelect::create(const Params&) { close_unbuilt(game, key); }

}  // namespace brisolt
