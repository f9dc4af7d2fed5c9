/*
 * Opening this info screen passes straight to close_unbuilt(), whatever the params.
 */
#include "military/svc_npc_info.h"
#include "pending/unbuilt.h"

namespace brisolt {

void svcNpcInfo::show(const Params&) { close_unbuilt(game, key); }

}  // namespace brisolt
