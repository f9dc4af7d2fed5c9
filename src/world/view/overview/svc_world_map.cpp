/*
 * Shows the overview picture in a window that can be dragged and zoomed, and sends the world view
 * to a site that is tapped. Each opening builds a `View` that holds the chart, the camera and the
 * controls, and `hide` destroys it. The end of a gesture, a switched layer and the server's answer
 * about the mines all lead to `update`, which marks the viewed cell at once and the other layers
 * step by step. The zoom is kept in `CONFIG` between openings.
 */
#include "world/view/overview/svc_world_map.h"

#include "core/game.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/state/config.h"
#include "core/svc_loader.h"
#include "engine/scene/group.h"
#include "ui/kit/toast.h"
#include "world/view/map_gesture.h"
#include "world/view/overview/overview_bar.h"
#include "world/view/overview/overview_chart.h"
#include "world/view/svc_world.h"
#include "world/view/zoom_slider.h"

namespace brisolt {
namespace {

constexpr ZoomRange zoom_range{1, 3};
// The pause between the marker layers of one `update`, so that they are not all drawn in one go.
constexpr Millis redraw_step_time = 60;
/// The loading overlay stays this long after a jump, while the server tells what stands there.
constexpr Millis arrival_time = 2000;

CellPos viewed_cell(Game& game) {
  const auto [x, y] = game.SCENES.get<svcWorld>().global_pos();
  const Segment cell = libWORLD::get_params_pos_seg(x, y);
  return {cell.column, cell.row};
}

}  // namespace

/// The pieces of one opening. Those that draw are listed back to front.
struct svcWorldMap::View {
  explicit View(svcWorldMap& screen);

  MapGesture::Setup gesture_setup(svcWorldMap& screen);
  ZoomSlider::Setup slider_setup(svcWorldMap& screen);

  Handle<Rect> bg;
  Handle<Group> GR_MAP;
  OverviewChart chart;
  Camera camera;
  MapGesture gesture;
  ZoomSlider slider;
  MineHolders mine_params;
};

// The members are built in the order of their declaration, and later ones lean on earlier ones:
// the camera needs the chart's size, the gesture needs `bg` and the camera. The chart's callback
// names `gesture` before it exists, which works because it runs only on a tap.
svcWorldMap::View::View(svcWorldMap& screen)
    : bg(screen.GR->add_rect({screen.FULL_W, screen.FULL_H}, {.fill = black}, {.anchor = anchor::top_left})),
      GR_MAP(screen.GR->add_group()),
      chart(screen.game, GR_MAP,
            [this, &screen](CellPos cell) {
              // A finger that held still during a pinch has not tapped.
              if (!gesture.is_multi()) screen.go_to(cell);
            }),
      camera({.layer = GR_MAP,
              .extent = chart.size(),
              .range = zoom_range,
              .cover = [area = Bounds{0, screen.SAFE_Y, screen.FULL_W, screen.FULL_H}](double) { return area; }}),
      gesture(camera, gesture_setup(screen)),
      slider(screen.game, camera, slider_setup(screen)) {}

MapGesture::Setup svcWorldMap::View::gesture_setup(svcWorldMap& screen) {
  return {.surface = bg,
          .enabled = [&screen] { return screen.order_moved.free(); },
          .on_end =
              [&screen](const MapGesture::Ending& ending) {
                // A plain drag leaves the zoom alone, so it does not write the player's file.
                if (ending.zoomed) screen.save_zoom();
                screen.update();
              }};
}

ZoomSlider::Setup svcWorldMap::View::slider_setup(svcWorldMap& screen) {
  return {.parent = screen.GR,
          .place = {screen.centerX, screen.SAFE_Y + screen._H * 0.05},
          .pivot = {screen.centerX, screen.centerY},
          .enabled = [&screen] { return screen.order_moved.free(); },
          .on_end =
              [&screen] {
                screen.save_zoom();
                screen.update();
              }};
}

svcWorldMap::svcWorldMap(Game& owner) : Window(owner) {}

// `View` is complete only in this file, and the `unique_ptr` needs the whole type to destroy it.
svcWorldMap::~svcWorldMap() = default;

void svcWorldMap::show(const Params& params) {
  view_ = std::make_unique<View>(*this);
  add_overview_bar(game, GR,
                   {.on_back = [this] { back(); },
                    .on_centre =
                        [this] {
                          if (view_->chart.has_player()) centre_on_player(view_->camera.zoom());
                        },
                    .on_toggle = [this] { update(); }});

  const double saved_zoom = game.CONFIG.gworld.zoom;
  // A stored zoom of 0 or less counts as none and gives the smallest, 1.
  centre_on_player(saved_zoom > 0 ? saved_zoom : zoom_range.min);
  view_->slider.update();
  get_mine_params();
  call(params.event);
}

void svcWorldMap::hide() { view_.reset(); }

void svcWorldMap::get_mine_params() {
  // The callback uses `view_`, which is null after `hide`, so it is bound to this opening.
  game.api.cgi_perform(game.cgi.users.get_global_map_mine, opening().guard([this](const Reply& reply) {
    if (!reply.ok() || reply.get<int>("success") == 0) return toast_error(game, "connect");
    read(reply.json, view_->mine_params);
    update();
  }));
}

void svcWorldMap::update() {
  // This must come before `refresh_player`, which makes `has_player` true. Only the first update
  // of an opening centres the picture; later ones leave it where the user dragged it.
  if (!view_->chart.has_player()) centre_on_player(view_->camera.zoom());
  view_->chart.refresh_player(viewed_cell(game));

  // A second update within the three steps starts again from the forts instead of running beside
  // the first.
  timer_update.cancel();
  timer_update = scope.repeat(redraw_step_time, 3, [this](int tick) {
    if (tick == 1) view_->chart.refresh_forts();
    if (tick == 2) view_->chart.refresh_mine();
    // The rows are read when this step runs, not when the update began.
    if (tick == 3) view_->chart.refresh_mine_allians(view_->mine_params);
  });
}

void svcWorldMap::centre_on_player(double zoom) {
  // The place is the cell that the world view is looking at, which need not be the player's
  // castle.
  view_->camera.jump({view_->chart.get_pos(viewed_cell(game)), {_W / 2, _H / 2}, zoom});
}

void svcWorldMap::save_zoom() {
  view_->slider.update();
  game.CONFIG.gworld.zoom = view_->camera.zoom();
  game.DATA.save();
}

void svcWorldMap::go_to(CellPos cell) {
  game.SCENES.get<svcLoader>().mini_load_show();
  close();
  // Otherwise the timer of an earlier jump would end this one's overlay: with jumps at 0 and 1500
  // ms, it would go at 2000 instead of 3500.
  timer_hide_preloader.cancel();
  // The timer belongs to the session, because this opening is already closed when it fires.
  timer_hide_preloader = game.session.after(arrival_time, [this] { game.SCENES.get<svcLoader>().mini_load_hide(); });
  game.SCENES.get<svcWorld>().go_to_cell(cell.x, cell.y);
}

}  // namespace brisolt
