/*
 * The town's windows pass to close_unbuilt() on opening, each with its own key, so a press on a
 * building's action leaves no half-open screen. The ship, the townspeople, the parade and the
 * static drawing are plain no-ops, which makes their start and stop calls harmless in any order.
 */
#include "pending/unbuilt.h"
#include "town/view/draw_static.h"
#include "town/view/svc_parade.h"
#include "town/view/svc_ship.h"
#include "town/view/svc_town_npc.h"
#include "town/windows/level_windows.h"
#include "town/windows/svc_boost_build.h"
#include "town/windows/svc_create_build.h"
#include "town/windows/svc_guild.h"
#include "town/windows/svc_info_build.h"
#include "town/windows/svc_order_materials.h"

namespace brisolt {

// Two ways into one screen: both close the same key.
void svcCreateBuild::show_wnd(const int&) { close_unbuilt(game, key); }
void svcCreateBuild::show_buy(const Row&) { close_unbuilt(game, key); }
void svcInfoBuild::show(const Params&) { close_unbuilt(game, key); }
void svcBoostBuild::show(const Params&) { close_unbuilt(game, key); }
void svcOrderMaterials::show(const Params&) { close_unbuilt(game, key); }
void svcGuild::create(const Params&) { close_unbuilt(game, key); }
void svcMC::show(const Params&) { close_unbuilt(game, key); }
void svcHospital::show(const Params&) { close_unbuilt(game, key); }
void svcForge::show(const Params&) { close_unbuilt(game, key); }
void svcSecretChancery::show(const Params&) { close_unbuilt(game, key); }

void svcShip::start(const Handle<Group>&) {}
void svcShip::stop() {}
void svcTownNPC::new_() {}
void svcTownNPC::remove() {}
void svcParade::show(const Handle<Group>&) {}
void svcParade::hide() {}
void draw_static(Game&) {}

}  // namespace brisolt
