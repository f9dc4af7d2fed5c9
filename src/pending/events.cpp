#include "events/svc_event_drop.h"
#include "events/svc_event_halloween.h"
#include "events/svc_new_year_tree.h"
#include "events/svc_spring_info.h"
#include "pending/unbuilt.h"

namespace brisolt {

void svcEventHalloween::show() { close_unbuilt(game, key); }
void svcEventDrop::show() { close_unbuilt(game, key); }
void svcSpringInfo::show() { close_unbuilt(game, key); }

void svcNewYearTree::show() { close_unbuilt(game, key); }

void svcNewYearTree::set_slots_server(const LoadStep& step) { call(step.success); }
bool svcNewYearTree::attach_item(ItemId) { return false; }

}  // namespace brisolt
