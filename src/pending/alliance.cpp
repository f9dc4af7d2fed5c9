/*
 * Opening the alliance science screen passes straight to close_unbuilt(), whatever the params.
 */
#include "alliance/svc_alliance_science.h"
#include "pending/unbuilt.h"

namespace brisolt {

void svcAllianceScience::show(const Params&) { close_unbuilt(game, key); }

}  // namespace brisolt
