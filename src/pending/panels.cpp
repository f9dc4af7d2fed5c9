/*
 * The panels draw nothing, yet keep the effects that other code relies on: both run the event
 * passed to show(), resource amounts still reach CONFIG, and the bottom panel records its group
 * and mode. The remaining calls do nothing, and a salute returns an empty handle.
 */
#include "core/game.h"
#include "core/state/config.h"
#include "ui/boxes/svc_salute.h"
#include "ui/boxes/svc_tips_new_msg.h"
#include "ui/boxes/svc_win_lose.h"
#include "ui/panels/svc_down_panel.h"
#include "ui/panels/svc_res.h"
#include "ui/panels/svc_system_messages.h"

namespace brisolt {

// Empty but complete: the unique_ptr to it can't be destroyed in the destructor below while the
// type is only declared.
struct svcRes::Pieces {};
svcRes::svcRes(Game& owner) : Screen(owner) {}
svcRes::~svcRes() = default;
void svcRes::hide() {}
void svcRes::toFront() {}
void svcRes::get_power() {}
void svcRes::update_avatar() {}
void svcRes::hide_throne_msg() {}
void svcRes::show(const Params& params) { call(params.event); }
void svcRes::update(const Resources& res) {
  // Merges by name, so resources absent from the push keep their stored amounts.
  for (const auto& [name, amount] : res) game.CONFIG.res[name] = amount;
}
void svcRes::update_power(Amount) {}
void svcRes::throne_msg(const Reply&) {}
void svcRes::alarm_army_func() {}

struct svcDownPanel::Pieces {};
svcDownPanel::svcDownPanel(Game& owner) : Screen(owner) {}
svcDownPanel::~svcDownPanel() = default;
void svcDownPanel::show(const Params& params) {
  // Set before the event runs, so that its code already finds the group in place.
  gr = GR;
  call(params.event);
}
void svcDownPanel::hide() {}
void svcDownPanel::check_pannel(Mode mode) { PANEL = mode; }
void svcDownPanel::check_buy() {}
void svcDownPanel::refresh_language() {}
void svcDownPanel::inTown() {}
void svcDownPanel::alarm_city_func() {}
void svcDownPanel::check_read_reward() {}
void svcDownPanel::setAttention() {}
void svcDownPanel::create_chat() {}
void svcDownPanel::refresh_active_task() {}
void svcDownPanel::check_event_anim() {}
void svcDownPanel::updateUnread(Amount) {}

void svcSystemMessages::new_(const Reply&) {}

Handle<Group> svcSalute::new_(const Params&) { return {}; }

void svcTipsNewMsg::show(const std::string&) {}

void svcWinLose::show(bool) {}

}  // namespace brisolt
