#include "account/lib_attribution_analytics.h"
#include "account/lib_gpgs.h"
#include "account/lib_push_notification.h"
#include "account/settings/svc_settings.h"
#include "account/svc_prehistory.h"
#include "account/svc_start.h"

namespace brisolt {

void svcStart::show() {}

void svcPrehistory::show() { close(); }

void svcSettings::create() { close(); }

void libPushNotification::listener(const struct Notification&) {}
void libPushNotification::go_bait() {}
void libPushNotification::go_recruting() {}
void libPushNotification::go_create_upgrade() {}
void libPushNotification::cancel_all() {}

void libGPGS::logout() {}

void libAttributionAnalytics::trackEvent(std::string_view) {}

}  // namespace brisolt
