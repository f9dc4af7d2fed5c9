#include "economy/rewards/lib_logs.h"
#include "economy/rewards/lib_special_events.h"
#include "economy/rewards/svc_bonus.h"
#include "economy/rewards/svc_event_center.h"
#include "economy/rewards/svc_gift.h"
#include "economy/rewards/svc_gift_level.h"
#include "economy/rewards/svc_promocode.h"
#include "economy/rewards/svc_vip_info.h"
#include "pending/unbuilt.h"

namespace brisolt {

void libLogs::dispatch(TaskEvent event) { events.push_back(std::move(event)); }

void libSpecialEvents::start_tasks_starter(const LoadStep& step) { call(step.success); }
void libSpecialEvents::stop_tasks_starter() {}

void svcGift::get_gift_list(const LoadStep& step) { call(step.success); }

void svcGiftLevel::get_gift(int) {}
void svcGiftLevel::check_old_level() {}
void svcGiftLevel::cancel_timers() {}
bool svcGiftLevel::showed() const { return false; }

void svcEventCenter::set_tasks_server(const Sync& sync, const LoadStep& step) {
  if (sync.show_services) close_unbuilt(game, key);
  call(step.success);
}
int svcEventCenter::get_no_reward_spectask() const { return 0; }

void svcBonus::create() { close_unbuilt(game, key); }

void svcVipInfo::show(const Params&) { close_unbuilt(game, key); }

void svcPromocode::show() { close_unbuilt(game, key); }

}  // namespace brisolt
