/*
 * Gathers the registration functions of all handler areas and calls them one after another on a
 * single route table. Each function is defined with the handlers of its area and binds them to the
 * requests that they answer, so whoever sets up the routes needs only the one call.
 */
#pragma once

#include "server/routes.h"

namespace brisolt::server {

// One file for each area.
void add_account_handlers(Routes& routes);
void add_alliance_handlers(Routes& routes);
void add_army_handlers(Routes& routes);
void add_building_handlers(Routes& routes);
void add_event_handlers(Routes& routes);
void add_chat_handlers(Routes& routes);
void add_item_handlers(Routes& routes);
void add_lair_handlers(Routes& routes);
void add_map_handlers(Routes& routes);
void add_market_handlers(Routes& routes);
void add_message_handlers(Routes& routes);
void add_player_handlers(Routes& routes);
void add_poker_handlers(Routes& routes);
void add_production_handlers(Routes& routes);
void add_profile_handlers(Routes& routes);
void add_progress_handlers(Routes& routes);
void add_reference_handlers(Routes& routes);
void add_skill_handlers(Routes& routes);
void add_unit_handlers(Routes& routes);
void add_scout_handlers(Routes& routes);
void add_throne_handlers(Routes& routes);

// Inline because the header is included by many sources. A new area needs both a declaration above
// and a call here: without the call everything still builds, but its requests have no handler.
inline void add_handlers(Routes& routes) {
  add_account_handlers(routes);
  add_alliance_handlers(routes);
  add_army_handlers(routes);
  add_building_handlers(routes);
  add_event_handlers(routes);
  add_chat_handlers(routes);
  add_item_handlers(routes);
  add_lair_handlers(routes);
  add_map_handlers(routes);
  add_market_handlers(routes);
  add_message_handlers(routes);
  add_player_handlers(routes);
  add_poker_handlers(routes);
  add_production_handlers(routes);
  add_profile_handlers(routes);
  add_progress_handlers(routes);
  add_reference_handlers(routes);
  add_skill_handlers(routes);
  add_unit_handlers(routes);
  add_scout_handlers(routes);
  add_throne_handlers(routes);
}

}  // namespace brisolt::server
