#include "world/view/svc_arrow_map.h"

#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/scene.h"
#include "core/state/config.h"
#include "engine/scene/group.h"
#include "engine/scene/seen.h"
#include "panels/svc_down_panel.h"
#include "panels/svc_res.h"
#include "ui/kit/fitting.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/press.h"
#include "world/armies/svc_world_army.h"
#include "world/objects/marks.h"
#include "world/rules/home_arrow.h"
#include "world/rules/lib_world.h"
#include "world/view/svc_world.h"

namespace brisolt {

void svcArrowMap::create(const Handle<Group>& parent) {
  GR = parent->add_group({.visible = false, .name = "home_arrow"});
  arrow1 = GR->add_image("interface/arrow_town.png", {.fit_width = _H * 0.072});
  arrow1->set_scale_y(arrow1->scale().y * 1.2);
  txt1 = GR->add_text("0", {.font = font_dig, .size = _H * 0.019, .color = {0.7, 0.8, 0.2}});
  txt1->shrink_to_fit({.width = arrow1->shown_width() * 0.72});
  on_touch_down(GR, [this] { go_home(); });
}

void svcArrowMap::refresh() {
  const auto& castle = game.CONFIG.world.my_castle;
  if (!castle) return;

  const Bounds frame{_W * 0.08, _H * 0.15 + SAFE_Y, _W * 0.92, FULL_H * 0.87};
  const auto arrow =
      home_arrow(frame, {_W / 2, _H / 2}, game.SCENES.get<svcWorld>().get_screen_pos(castle->position()));
  GR->set_visible(arrow.has_value());
  if (!arrow) return;

  GR->set_position(arrow->place);
  GR->set_rotation(arrow->rotation);
  arrow1->set_rotation(arrow->reversed ? 180 : 0);
  txt1->set_text(Mirror(game).figure(arrow->label));  // "20 km" reads as written in Persian too.
  step_aside();
}

// The buttons and the armies at the right edge would hide the arrow and take its touches, the panels along the top
// and the special-task line along the bottom would lie over its distance, and it would lie over the coordinates and
// the bookmarks' button: it steps left of the first, below the second and above the rest.
void svcArrowMap::step_aside() {
  const auto& panel = game.SCENES.get<svcDownPanel>();
  const Handle<> beside[]{panel.scout, panel.gmap, game.SCENES.get<svcWorld>().GUI.bonus, game.armyWORLD.GR};
  for (const Handle<>& obstacle : beside) {
    if (hasCollidedRect(GR, obstacle)) GR->move_by(obstacle->screen_bounds().left - GR->screen_bounds().right, 0);
  }
  const auto& top = game.SCENES.get<svcRes>().GUI;
  for (const Handle<>& obstacle : {Handle<>(top.rect), Handle<>(top.frame), Handle<>(top.body_power),
                                   game.SCENES.control(Scene::UP_PANEL, "vip badge")}) {
    const auto seen = seen_bounds(obstacle);
    if (seen && seen->overlaps(GR->screen_bounds())) GR->move_by(0, seen->bottom - GR->screen_bounds().top);
  }
  const MapControls& controls = game.SCENES.get<svcWorld>().GUI;
  for (const Handle<>& obstacle :
       {Handle<>(panel.task_line()), Handle<>(panel.EC.bg), Handle<>(controls.frame_pos), Handle<>(controls.markers)}) {
    const auto seen = seen_bounds(obstacle);
    if (seen && seen->overlaps(GR->screen_bounds())) GR->move_by(0, seen->top - GR->screen_bounds().bottom);
  }
  step_off_names();
}

// Nor does it lie on the name of something on the map: it slides along its edge of the frame past each name that it
// meets, the shorter way unless that leaves the screen.
void svcArrowMap::step_off_names() {
  std::vector<Handle<>> titles;
  collect_titles(*game.SCENES.get<svcWorld>().GR.get(), titles);
  const Bounds screen{0, 0, FULL_W, FULL_H};
  for (const Handle<>& title : titles) {
    const auto seen = seen_bounds(title);
    const Bounds arrow = GR->screen_bounds();
    if (!seen || !seen->overlaps(arrow)) continue;
    const bool on_a_side = arrow.left < _W * 0.1 || arrow.right > _W * 0.9;
    const double before = on_a_side ? seen->top - arrow.bottom : seen->left - arrow.right;
    const double after = on_a_side ? seen->bottom - arrow.top : seen->right - arrow.left;
    const auto fits = [&](Point by) {
      return screen.contains({arrow.left + by.x, arrow.top + by.y}) &&
             screen.contains({arrow.right + by.x, arrow.bottom + by.y});
    };
    const auto along = [&](double step) { return on_a_side ? Point{0, step} : Point{step, 0}; };
    const double shorter = -before < after ? before : after, longer = shorter == before ? after : before;
    for (const double step : {shorter, longer}) {
      if (!fits(along(step))) continue;
      GR->move_by(along(step).x, along(step).y);
      break;
    }
  }
}

void svcArrowMap::go_home() {
  if (const auto& castle = game.CONFIG.world.my_castle) {
    const Segment cell = libWORLD::get_params_pos_seg(castle->x, castle->y);
    game.SCENES.get<svcWorld>().go_to_cell(cell.column, cell.row);
  }
}

}  // namespace brisolt
