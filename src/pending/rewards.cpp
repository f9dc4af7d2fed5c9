#include "economy/rewards/svc_promocode.h"
#include "economy/rewards/svc_vip_info.h"
#include "pending/unbuilt.h"

namespace brisolt {

void svcVipInfo::show(const Params&) { close_unbuilt(game, key); }

void svcPromocode::show() { close_unbuilt(game, key); }

}  // namespace brisolt
