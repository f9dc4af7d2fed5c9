#include "military/svc_exchange_units.h"
#include "military/svc_info_armies.h"
#include "military/svc_info_group_armies.h"
#include "military/svc_lair_info.h"
#include "military/svc_npc_info.h"
#include "pending/unbuilt.h"

namespace brisolt {

void svcExchangeUnits::init(const Action& on_complete) { call(on_complete); }
void svcExchangeUnits::show() { close_unbuilt(game, key); }
void svcExchangeUnits::update_army(ArmyState) {}

void svcInfoArmies::show() { close_unbuilt(game, key); }

void svcInfoGroupArmies::show(const Params&) { close_unbuilt(game, key); }

void svcNpcInfo::show(const Params&) { close_unbuilt(game, key); }

void svcLairInfo::show(const Params&) { close_unbuilt(game, key); }

}  // namespace brisolt
