/*
 * The world map draws nothing but gives consistent answers: the position is a default Point, the
 * zoom is 1, and moving, tracking and teleporting are ignored. show() still runs its event.
 */
#include "world/view/svc_world.h"

namespace brisolt {

struct svcWorld::View {};
svcWorld::svcWorld(Game& owner) : Screen(owner) {}
svcWorld::~svcWorld() = default;
Point svcWorld::global_pos() const { return {}; }
double svcWorld::cur_zoom() const { return 1; }
// Screen and map points coincide, so converting there and back returns the same point.
Point svcWorld::get_pos_from_screen(Point on_screen) const { return on_screen; }
Point svcWorld::get_screen_pos(Point on_map) const { return on_map; }
void svcWorld::go_to_cell(int, int) {}
void svcWorld::set_tracking(const Tracking&) {}
void svcWorld::show(const Params& params) { call(params.event); }
void svcWorld::refresh_map() {}
void svcWorld::teleport(const Teleport&) {}
void svcWorld::stop_tracking() {}

}  // namespace brisolt
