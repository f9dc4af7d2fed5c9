#pragma once

#include <functional>

#include "military/reports/rules/castle_intelligence.h"
#include "world/armies/rings/ring.h"
#include "world/rules/menu_params.h"

namespace brisolt {

class Game;

/// The ring of each thing that can be tapped on the map. Every order goes to the selected army.
namespace rings {

Ring cell(Game& game, const Segment& tapped);

Ring own_army(Game& game, const TapData& army);
Ring foreign_army(Game& game, const TapData& army);

Ring own_castle(Game& game, const TapData& castle);
Ring foreign_castle(Game& game, const TapData& castle);

Ring mob(Game& game, const TapData& monster);
Ring npc_army(Game& game, const TapData& rebels);
Ring caravan(Game& game, const TapData& caravan);
Ring ancient_ruin(Game& game, const TapData& ruin);
Ring mini_mine(Game& game, const TapData& mine);
Ring tower_big_mine(Game& game, const TapData& tower);
Ring fort(Game& game, const TapData& fort);
Ring lair(Game& game, const TapData& lair);

/// Asks what is known of the castle of the user `owner`. After a failure it does not call back.
void explore_castle(Game& game, Id owner, int level, std::function<void(CastleIntelligence)> on_found);

}  // namespace rings
}  // namespace brisolt
