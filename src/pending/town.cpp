/*
 * The town screen only computes its size and runs the event given to show(). Building, syncing and
 * teleport calls have no effect, and take_building() yields no building for any reply.
 */
#include "town/lib_town.h"
#include "town/sync_build.h"
#include "town/view/svc_town.h"

namespace brisolt {

class RisingGains {};
class TownPanning {};
class ButtonFan {};

TownBuilding::~TownBuilding() = default;
// The scale is computed from size_main, which therefore has to be declared before scale_main in
// the class. With _W at 400 the town is 1200 wide.
svcTown::svcTown(Game& owner) : Screen(owner), size_main(3 * _W), scale_main(size_main / town_design_size) {}
svcTown::~svcTown() = default;
void svcTown::show(const Params& params) { call(params.event); }
void svcTown::hide() {}
void svcTown::refresh(std::optional<int>) {}
void svcTown::select_slot(int) {}
void svcTown::teleport_town(const Teleport&) {}
void svcTown::bg_music() {}
void svcTown::on_map_tap(const Handle<>&, Action) {}

void libTown::reload_build(const Building&) {}
std::optional<Building> libTown::take_building(const Reply&) { return {}; }
void libTown::actual_build(Slot) {}
void libTown::create_build(int, int) {}
void libTown::event_build() {}
void libTown::event_parade() {}
void libTown::follow_proposal(const Proposal&) {}

void syncBuild::start_sync() {}
void syncBuild::stop_sync() {}

}  // namespace brisolt
