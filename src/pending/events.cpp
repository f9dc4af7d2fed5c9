#include "events/svc_game_events.h"
#include "events/svc_new_year_tree.h"
#include "events/svc_tavern.h"
#include "pending/unbuilt.h"

namespace brisolt {

void svcGameEvents::show(const Params&) { close_unbuilt(game, key); }

void svcNewYearTree::set_slots_server(const LoadStep& step) { call(step.success); }
bool svcNewYearTree::attach_item(ItemId) { return false; }

void svcTavern::show() { close_unbuilt(game, key); }

}  // namespace brisolt
