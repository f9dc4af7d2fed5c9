#include "town/lib_town.h"
#include "town/sync_build.h"
#include "town/view/svc_town.h"

namespace brisolt {

void svcTown::show(const Params& params) { call(params.event); }
void svcTown::select_slot(int) {}
void svcTown::teleport_town(const Teleport&) {}

void libTown::actual_build(int) {}
void libTown::follow_proposal(const Proposal&) {}

void syncBuild::start_sync() {}
void syncBuild::stop_sync() {}

}  // namespace brisolt
