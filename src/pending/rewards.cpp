#include "economy/rewards/svc_bonus.h"
#include "economy/rewards/svc_promocode.h"
#include "economy/rewards/svc_vip_info.h"
#include "pending/unbuilt.h"

namespace brisolt {

void svcBonus::create() { close_unbuilt(game, key); }

void svcVipInfo::show(const Params&) { close_unbuilt(game, key); }

void svcPromocode::show() { close_unbuilt(game, key); }

}  // namespace brisolt
