#include "military/reports/svc_info_castle.h"
#include "military/reports/svc_my_info_castle.h"
#include "military/reports/svc_scout.h"
#include "pending/unbuilt.h"

namespace brisolt {

void svcInfo_castle::show(const Params&) { close_unbuilt(game, key); }
void svcInfo_castle::refresh(const CastleIntelligence&) {}
void svcInfo_castle::refresh_data() {}

void svcMy_info_castle::show(const Params&) { close_unbuilt(game, key); }

void svcScout::show(const Params&) { close_unbuilt(game, key); }
void svcScout::sync_server_data() {}

}  // namespace brisolt
