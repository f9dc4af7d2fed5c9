/*
 * Both event screens pass straight to close_unbuilt() when shown, each with its own key.
 */
#include "events/svc_event_drop.h"
#include "events/svc_event_halloween.h"
#include "pending/unbuilt.h"

namespace brisolt {

void svcEventHalloween::show() { close_unbuilt(game, key); }
void svcEventDrop::show() { close_unbuilt(game, key); }

}  // namespace brisolt
