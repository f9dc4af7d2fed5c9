#include "military/reports/svc_scout.h"
#include "pending/unbuilt.h"

namespace brisolt {

void svcScout::show(const Params&) { close_unbuilt(game, key); }
void svcScout::sync_server_data() {}

}  // namespace brisolt
