/*
 * The prehistory and settings screens close themselves as soon as they are opened, and the
 * notification calls do nothing.
 */
#include "account/lib_push_notification.h"
#include "account/settings/svc_settings.h"
#include "account/svc_prehistory.h"

namespace brisolt {

void svcPrehistory::show() { close(); }

void svcSettings::create() { close(); }

void libPushNotification::listener(const struct Notification&) {}
void libPushNotification::go_bait() {}
void libPushNotification::go_recruting() {}
void libPushNotification::go_create_upgrade() {}
void libPushNotification::cancel_all() {}

}  // namespace brisolt
