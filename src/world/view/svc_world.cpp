/*
 * Drives the view of the world map: touches, jumps and the following of an object all end up as
 * moves of one camera. Code moves the view through `teleport`, while fingers and the slider move
 * the camera directly and report back through callbacks. `global_pos_` holds the current place in
 * whole map pixels, and a refresh sets it again from the centre of the screen. An opening's pieces
 * live in `View`, so the methods that can be called on a closed map check `view_` first.
 */
#include "world/view/svc_world.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "engine/scene/group.h"
#include "ui/kit/svc_input_text.h"
#include "world/armies/svc_world_army.h"
#include "world/armies/svc_world_menu.h"
#include "world/objects/svc_world_draw.h"
#include "world/view/clouds.h"
#include "world/view/map_gesture.h"
#include "world/view/map_refresh.h"
#include "world/view/svc_arrow_map.h"
#include "world/view/terrain.h"
#include "world/view/zoom_slider.h"

namespace brisolt {
namespace {

/// Each step of the following takes until the next, so the view trails its object smoothly.
constexpr Millis follow_period = 1000;
/// How far the following carries the view, in map pixels, before the terrain and the zone are renewed around it.
constexpr double follow_leash = AREA.width;

}  // namespace

/// The pieces of one opening. Those that draw are listed back to front.
struct svcWorld::View {
  explicit View(svcWorld& world);

  MapGesture::Setup gesture_setup(svcWorld& world);
  ZoomSlider::Setup slider_setup(svcWorld& world);

  Point centre;  ///< Of the screen.
  Handle<Rect> bg;
  Handle<Group> GR_MAP;
  Terrain terrain;
  Clouds clouds;
  Handle<Group> GR_GUI;
  Camera camera;
  MapGesture gesture;
  ZoomSlider slider;
  MapRefresh refresh;
};

// The groups are added from back to front: the clouds lie over the map and under the controls.
// `centre` is declared first because the slider's setup already reads it, and `refresh` last
// because it uses the terrain and the camera.
svcWorld::View::View(svcWorld& world)
    : centre{world._W / 2, world._H / 2},
      bg(world.GR->add_rect({world.FULL_W, world.FULL_H}, {.fill = black.with_alpha(0.5)},
                            {.anchor = anchor::top_left})),
      GR_MAP(world.GR->add_group()),
      terrain(world.game, GR_MAP),
      clouds(world.game, world.GR),
      GR_GUI(world.GR->add_group()),
      camera({.layer = GR_MAP,
              .extent = libWORLD::get_map_size(),
              .range = world_zoom_range(world._W),
              .cover = std::bind_front(world_cover, Size{world._W, world._H})}),
      gesture(camera, gesture_setup(world)),
      slider(world.game, camera, slider_setup(world)),
      refresh(world.game, terrain, [this, &world] {
        // A touch leaves the touched point in `global_pos_`; asking the camera here brings it back
        // to the centre of the view.
        const Point point = camera.to_map(centre);
        world.set_pos(point);
        return point;
      }) {}

MapGesture::Setup svcWorld::View::gesture_setup(svcWorld& world) {
  return {.surface = bg,
          .tap_slop = world._H * 0.018,
          .on_finger = [&world](Point on_screen) { world.touched(on_screen); },
          .on_move = [&world] { world.close_popups(); },
          .on_end =
              [&world](const MapGesture::Ending& ending) {
                if (ending.zoomed) world.save_zoom();
                if (ending.tap) world.pick(*ending.tap);
                // This runs after taps and drags alike, so `global_pos_` is the centre again once
                // the fingers are off.
                world.refresh_map();
              }};
}

ZoomSlider::Setup svcWorld::View::slider_setup(svcWorld& world) {
  // The slider zooms about the centre of the screen, so the place stays the same and its end only
  // has the zoom to save.
  return {.parent = GR_GUI,
          .place = {centre.x, world._H * 0.2},
          .pivot = centre,
          .on_move = [&world] { world.close_popups(); },
          .on_end = [&world] { world.save_zoom(); }};
}

svcWorld::svcWorld(Game& owner) : Screen(owner) {}

svcWorld::~svcWorld() = default;

void svcWorld::show(const Params& params) {
  // This comes first, since all that follows works on `view_` and its groups.
  build();
  keep_panels_above(game, GR);
  scope.each_frame([this] { update(); });
  scope.every(follow_period, [this] { tracking_mode(); });
  game.SCENES.on_change.listen(opening(), [this] { update_cover(); });

  const WorldState& saved = game.CONFIG.world;
  // Until a place has been stored in `x` and `y`, `pos` serves instead; a zoom of 0 likewise means
  // that none is stored.
  teleport({.x = saved.x.value_or(saved.pos.x),
            .y = saved.y.value_or(saved.pos.y),
            .zoom = saved.zoom > 0 ? saved.zoom : first_world_zoom(_W),
            .is_refresh = true,
            .is_save = true});
  view_->clouds.timer_start_clouds();
  call(params.event);
}

void svcWorld::build() {
  view_ = std::make_unique<View>(*this);
  // Objects and ring menus go into the map's layer, above the terrain, and so move and scale with
  // it. The arrow is added to `GR` after the controls and keeps to screen units.
  game.drawWORLD.open(view_->GR_MAP->add_group());
  GR_MENU = view_->GR_MAP->add_group();
  GR_GUI = view_->GR_GUI;
  GUI = add_map_controls(game, GR_GUI);
  game.arrowWORLD.create(GR);
}

void svcWorld::hide() {
  game.menuWORLD.hide();
  game.drawWORLD.close();
  // The target goes together with the view, because `stop_tracking` relies on there being a view
  // whenever there is a target.
  TRACKING_OBJ.reset();
  view_.reset();
}

void svcWorld::update() {
  const bool is_in_front = game.SCENES.top() == Scene::WORLD && !game.SCENES.is_showed(Scene::LOADER);
  if (is_in_front && !game.INPUT_TEXT.showed()) keep_panels_above(game, GR);
}

// Hidden, the map is passed over whole by drawing and by touches.
void svcWorld::update_cover() {
  const bool in_sight = !game.SCENES.is_showed(Scene::TOWN);
  // Scene changes that do not alter whether the map is in sight end here, so they do not restart
  // the clouds.
  if (in_sight == GR->visible()) return;
  GR->set_visible(in_sight);
  in_sight ? view_->clouds.timer_start_clouds() : view_->clouds.stop();
}

double svcWorld::cur_zoom() const { return view_ ? view_->camera.zoom() : first_world_zoom(_W); }

double svcWorld::min_scale_coef() const { return world_zoom_range(_W).min; }

double svcWorld::max_scale_coef() const { return world_zoom_range(_W).max; }

// On a closed map this and `get_screen_pos` give the origin, which a caller cannot tell from a
// real answer.
Point svcWorld::get_pos_from_screen(Point on_screen) const { return view_ ? view_->camera.to_map(on_screen) : Point{}; }

Point svcWorld::get_screen_pos(Point on_map) const { return view_ ? view_->camera.to_screen(on_map) : Point{}; }

void svcWorld::teleport(const Teleport& move) {
  if (!view_) return;
  set_pos(move.is_segment ? libWORLD::get_global_pos_seg(static_cast<int>(move.x), static_cast<int>(move.y))
                          : Point{move.x, move.y});
  // Here the place only goes into `CONFIG`. The `save_zoom` at the end writes the file, so place
  // and zoom are stored in one go.
  if (move.is_save) {
    game.CONFIG.world.x = global_pos_.x;
    game.CONFIG.world.y = global_pos_.y;
  }

  // The shot uses the clamped, whole-pixel place from `set_pos`, not the raw numbers of the move.
  // Without a zoom of its own the move keeps the current one.
  const Camera::Shot shot{global_pos_, view_->centre, move.zoom.value_or(cur_zoom())};
  if (move.move_time > 0) {
    view_->camera.glide(shot, move.move_time, [this] { game.arrowWORLD.refresh(); });
  } else {
    view_->camera.jump(shot);
  }
  game.arrowWORLD.refresh();
  view_->slider.update();

  // The refresh takes its centre from the camera, so the camera has to be moved first.
  if (move.is_refresh) refresh_map();
  if (move.is_save) save_zoom();
}

void svcWorld::go_to_cell(int column, int row) {
  // Otherwise the next step of the following, at most a second later, would carry the view back to
  // its object.
  stop_tracking();
  teleport({.x = static_cast<double>(column),
            .y = static_cast<double>(row),
            .is_segment = true,
            .is_refresh = true,
            .is_save = true});
}

void svcWorld::refresh_map() {
  if (!view_) return;
  view_->refresh.start();
  game.arrowWORLD.refresh();
}

void svcWorld::set_pos(Point on_map) {
  // A whole pixel that has been through the camera and back may come out a hair too small.
  constexpr double nudge = 1e-6;
  // Places come from the server too, and one far outside the world would leave the camera no precision.
  const auto [width, height] = libWORLD::get_map_size();
  // A pixel 512 that comes back as 511.9999999 is raised to 512.0000009 and floors to 512; without
  // the nudge it would slip to 511. Negative places become 0, and those beyond the far edge become
  // the edge itself.
  global_pos_ = {std::floor(std::clamp(on_map.x + nudge, 0.0, width)),
                 std::floor(std::clamp(on_map.y + nudge, 0.0, height))};
}

void svcWorld::save_zoom() {
  // A new zoom moves the castle on the screen, so the arrow is placed again; the slider must also
  // show a zoom made by pinching.
  game.arrowWORLD.refresh();
  view_->slider.update();
  game.CONFIG.world.zoom = cur_zoom();
  game.DATA.save();
}

void svcWorld::touched(Point on_screen) {
  set_pos(get_pos_from_screen(on_screen));
  view_->clouds.timer_start_clouds();
  close_popups();
  stop_tracking();
}

void svcWorld::pick(Point on_screen) {
  // What stands on the map gets the tap first; only if nothing there takes it does the menu open
  // for the cell.
  if (game.drawWORLD.tap(on_screen)) return;
  const auto [x, y] = get_pos_from_screen(on_screen);
  game.menuWORLD.show({.pos = libWORLD::get_params_pos_seg(x, y)});
}

void svcWorld::close_popups() {
  game.menuWORLD.hide();
  game.armyWORLD.hide_wounded();
}

void svcWorld::set_tracking(const Tracking& target) {
  if (!view_) return;
  TRACKING_OBJ = target;
  // The first step is taken at once rather than at the next tick of the timer.
  tracking_mode();
}

void svcWorld::stop_tracking() {
  // The exchange clears the target and tells whether there was one, so a glide that has nothing to
  // do with following is not stopped.
  if (std::exchange(TRACKING_OBJ, std::nullopt)) view_->camera.stop();
}

void svcWorld::tracking_mode() {
  if (!TRACKING_OBJ) return;
  // The terrain is renewed only after the view has gone more than `AREA.width` from the last
  // refresh, not at each step.
  if (distance(get_pos_from_screen(view_->centre), view_->refresh.centre()) > follow_leash) refresh_map();
  // With neither `is_refresh` nor `is_save`, a step of the following does not write the player's
  // file.
  teleport({.x = TRACKING_OBJ->x, .y = TRACKING_OBJ->y, .move_time = follow_period});
}

}  // namespace brisolt
