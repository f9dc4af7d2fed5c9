/*
 * The report screens pass to close_unbuilt() when shown, each with its own key. Adding, refreshing
 * and syncing reports do nothing, while loading the list counts as done at once.
 */
#include "military/reports/svc_battle_events.h"
#include "military/reports/svc_info_castle.h"
#include "military/reports/svc_my_info_castle.h"
#include "military/reports/svc_scout.h"
#include "military/reports/svc_scout_battle_events.h"
#include "military/reports/svc_total_report.h"
#include "pending/unbuilt.h"

namespace brisolt {

void svcBattleEvents::show(const Params&) { close_unbuilt(game, key); }
void svcBattleEvents::add(const BattleReport&) {}
void svcBattleEvents::refresh() {}
void svcBattleEvents::get_report_by_id(Id) {}
// Reports success without asking the server, so a chain of loading steps that waits for this one
// can go on.
void svcBattleEvents::get_server_list(const LoadStep& step) { call(step.success); }

void svcInfo_castle::show(const Params&) { close_unbuilt(game, key); }
void svcInfo_castle::refresh(const CastleIntelligence&) {}
void svcInfo_castle::refresh_data() {}

void svcMy_info_castle::show(const Params&) { close_unbuilt(game, key); }

void svcScout::show(const Params&) { close_unbuilt(game, key); }

void svcTotalReport::show(const Params&) { close_unbuilt(game, key); }

void svcScoutBattleEvents::show(const Params&) { close_unbuilt(game, key); }
void svcScout::sync_server_data() {}

}  // namespace brisolt
