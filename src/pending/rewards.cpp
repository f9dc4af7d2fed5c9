#include "economy/rewards/svc_bonus.h"
#include "economy/rewards/svc_gift.h"
#include "economy/rewards/svc_gift_level.h"
#include "economy/rewards/svc_promocode.h"
#include "economy/rewards/svc_vip_info.h"
#include "pending/unbuilt.h"

namespace brisolt {

void svcGift::get_gift_list(const LoadStep& step) { call(step.success); }

void svcGiftLevel::get_gift(int) {}
void svcGiftLevel::check_old_level() {}
void svcGiftLevel::cancel_timers() {}
bool svcGiftLevel::showed() const { return false; }

void svcBonus::create() { close_unbuilt(game, key); }

void svcVipInfo::show(const Params&) { close_unbuilt(game, key); }

void svcPromocode::show() { close_unbuilt(game, key); }

}  // namespace brisolt
