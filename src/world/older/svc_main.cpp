/*
 * Runs the older map screen: a layer of tiles that is dragged under the screen, with the
 * coordinates, buttons and compass above it. The cell in CONFIG.pos is the shared state; whoever
 * wants the map elsewhere sets it and calls refresh_pole, which moves and clamps the layer, adds
 * and drops tiles, writes the resulting cell back and asks the server for the zone. A drag moves
 * the layer directly and ends in the same refresh. Other parts of the screen are reached through
 * optional companion functions, called by way of hook. A timer started in show counts idle seconds
 * and sets off the snow.
 */
#include "world/older/svc_main.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/game.h"
#include "core/helpers/lines.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/net/lib_sockets.h"
#include "core/net/socket_commands.h"
#include "core/state/config.h"
#include "core/state/settings.h"
#include "data/texts.h"
#include "economy/rewards/svc_bonus.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/shapes.h"
#include "engine/scene/text.h"
#include "ui/kit/look.h"
#include "ui/kit/press.h"
#include "ui/svc_sound.h"
#include "world/db_map.h"
#include "world/older/svc_compass.h"
#include "world/older/svc_map_pos.h"
#include "world/rules/map_pictures.h"

namespace brisolt {
namespace {

// Calls a companion function if it is bound. An unbound one gives a default result, so a question
// such as bookmarks_showed is answered with false and a command does nothing.
template <class F, class... Args>
auto hook(const F& bound, Args&&... args) {
  using Result = decltype(bound(std::forward<Args>(args)...));
  if (!bound) return Result();
  return bound(std::forward<Args>(args)...);
}

constexpr const char* tr_main = "tr_main";
constexpr Millis refresh_zone_delay = 500;
constexpr Millis drag_zone_delay = 100;

}  // namespace

svcMain::~svcMain() { GR->remove(); }

void svcMain::show(const std::function<void()>& event) {
  // Showing twice rebuilds the screen instead of stacking a second one on the first.
  if (showed_) hide();
  showed_ = true;
  draw_snow_period();
  ihTime = 0;
  hook(companions_.clear_sky);

  GR = game.SCENES.layer(Layer::screens)->add_group({.name = "older_map"});
  GR_MAP = GR->add_group({.name = "older_map_layer"});
  // The ground's colour lies under the tiles, which hold only what grows and stands on the cells.
  const Size world = libWORLD::get_map_size();
  GR_MAP->add_image("area/global.jpg", {.width = world.width, .height = world.height, .anchor = anchor::top_left});
  GR_BUILD = GR_MAP->add_group();
  GR_MAP->on_touch([this](const Touch& touch) { return move_map(touch); });
  GR_MENU = GR->add_group();
  GR_MAIN = GR->add_group();
  GR_ADD = GR->add_group();

  // The bookmarks button has to exist before the coordinates, because set_coordinates measures and
  // moves it.
  add_bookmarks_button();
  add_coordinates();
  add_bonuses_button();
  hook(companions_.show_top_panel);
  alpha_panels(false);
  game.compass.show({.group = GR_MENU, .open = [this] {
                       hook(companions_.open_overview);
                       hook(companions_.clear_sky);
                     }});
  add_covers();
  refresh_pole(Centre{});
  hitchTime = GR->scope().every(1000, [this] { hitchFunc(); });
  hook(companions_.create_arrow);
  if (event) event();
}

void svcMain::add_coordinates() {
  bar_ = GR_MAIN->add_group({.x = centerX, .y = _H * 0.86, .name = "older_coordinates"});
  bar_frame_ = bar_->add_image("interface/guild/black_bar.png", {.alpha = 0.75});
  bar_text_ = bar_->add_text("", {.size = _H * 0.02, .color = white});
  set_coordinates("  ");
  on_touch_up_clicking(
      game, bar_frame_,
      [this] {
        if (game.mappos.showed()) {
          game.mappos.hide();
        } else {
          // Whatever the position window reports, the map is centred again on the cell that
          // CONFIG.pos holds by then.
          game.mappos.show({.event = [this](bool) { refresh_pole(Centre{}); }});
        }
      },
      [this] { return static_cast<bool>(order_click); });
}

void svcMain::set_coordinates(const char* gap) {
  const CellPos pos = game.CONFIG.pos.value_or(CellPos{1, 1});
  bar_text_->set_text(fmt::format("X: {}{}Y: {}", pos.x, gap, pos.y));
  // The frame is measured from the text, so the text must be set first.
  bar_frame_->set_size({bar_text_->shown_width() + _W * 0.05, bar_text_->shown_height() + _H * 0.02});
  bar_frame_->set_scale_y(0.8);
  // On a tall screen the label grows past the bookmarks button's place, and must not go under it.
  const double side = markers_->shown_width();
  // With a width of 1000, a centre of 500, a frame of 400 and a button of 50, the second value is
  // 500 + 200 + 30 = 730, which beats 670 and pushes the button right.
  markers_->set_x(std::max(_W * 0.67, centerX + bar_frame_->shown_width() / 2 + side * 0.6));
}

void svcMain::add_bonuses_button() {
  const std::string picture =
      game.TEXTS.language() == Language::far ? "interface/bonuses_arab.png" : "interface/bonuses.png";
  const auto button = GR_MAIN->add_image(picture, {.scale = _H * 0.00035 * size_gui_coef, .name = "older_bonuses"});
  button->set_position(_W - button->shown_width() / 2, _H * (game.settings.new_year_decor ? 0.81 : 0.84));
  on_touch_down(button, [this] {
    if (!order_click) return;
    game.sound.click();
    // The bonus window opens from the success callback, so it appears after the update has come in
    // and not at the touch itself.
    game.api.update_bonuses({.success = [this] {
      game.SCENES.show(&svcBonus::create);
      hook(companions_.clear_sky);
    }});
  });
}

void svcMain::add_bookmarks_button() {
  const auto button = markers_ = GR_MAIN->add_image("interface/marker/mngr_markers.png", {.x = _W * 0.67,
                                                                                          .y = _H * 0.86,
                                                                                          .width = _H * 0.042,
                                                                                          .height = _H * 0.042,
                                                                                          .alpha = 0.8,
                                                                                          .name = "older_markers"});
  on_touch_down(button, [this] {
    if (!order_click) return;
    game.sound.click();
    if (hook(companions_.bookmarks_showed)) {
      hook(companions_.hide_bookmarks);
    } else {
      hook(companions_.show_bookmarks, [this] { refresh_pole(Centre{}); });
    }
  });
}

void svcMain::add_covers() {
  // Both covers only note where a touch began, and let it through.
  const auto screen = GR_MAIN->add_rect({_W, _H}, {.fill = black}, {.x = centerX, .y = centerY, .alpha = 0.005});
  // At the back of its group, so the buttons lie above this cover.
  screen->to_back();
  screen->on_touch([this](const Touch& touch) {
    if (touch.phase == TouchPhase::began && order_moved) MS.real = touch.position;
    return false;
  });
  const Size world = libWORLD::get_map_size();
  const auto map = GR_MAP->add_rect(world, {.fill = black}, {.anchor = anchor::top_left, .alpha = 0.01});
  map->on_touch([this](const Touch& touch) {
    if (touch.phase == TouchPhase::began) record_touch(GR_MAP->to_local(touch.position));
    return false;
  });
  // Until the first touch, the middle of the screen counts as the touched place, so MS always
  // names a cell.
  record_touch(GR_MAP->to_local({centerX, centerY}));
  // Raised a little later, so that it also lies above what is added to the map layer in the
  // meantime.
  GR->scope().after(50, [map] { map->to_front(); });
}

void svcMain::record_touch(Point on_map) {
  MS.GL = on_map;
  MS.scr = libWORLD::get_params_pos_seg(on_map.x, on_map.y);
}

// With a centre given, the layer is moved to it at once or over time; without one, the map stays
// where it is and just its tiles, cell and label are renewed.
void svcMain::refresh_pole(std::optional<Centre> init) {
  const CellPos pos = game.CONFIG.pos.value_or(CellPos{1, 1});
  const Point centre = libWORLD::get_global_pos_seg(pos.x, pos.y);
  if (init) {
    const Point at = init->at.value_or(centre);
    // Puts the wanted map point in the middle of the screen: for point (3000, 2000) on a 1000 by
    // 1600 screen, the layer goes to (-2500, -1200).
    const Point layer{-at.x + 0.5 * _W, -at.y + 0.5 * _H};
    if (init->time > 0) {
      GR_MAP->tween({.time = init->time,
                     .x = layer.x,
                     .y = layer.y,
                     .tag = "tr_teleport_map",
                     .on_complete = [token = order_moved.hold(), event = init->event] {
                       if (event) event();
                     }});
    } else {
      GR_MAP->set_position(layer);
      if (init->event) init->event();
    }
  }
  check_border();
  pole_ = older_field(pos, {_W, _H});
  add_tiles();
  drop_far_tiles();
  // Read back after the clamping, so near the edge of the world the stored cell may differ from
  // the one asked for. The zone request and the label below use this value.
  game.CONFIG.pos = layer_position();
  if (game.sockets.is_open()) {
    hook(companions_.refresh_arrow);
    ask_zone(refresh_zone_delay);
  }
  set_coordinates(" ");
}

void svcMain::add_tiles() {
  const bool seasonal = game.settings.new_year_decor || game.settings.spring_decor;
  for (int row = pole_.y_0; row < pole_.y_0 + pole_.y_count; ++row) {
    for (int column = pole_.x_0; column < pole_.x_0 + pole_.x_count; ++column) {
      // Tiles already drawn are kept, so repeated refreshes add just the newly uncovered cells.
      if (BMap.contains({row, column})) continue;
      const AreaParams area = libWORLD::get_area_params(game.MAP.grid(), column, row);
      const auto [entry, is_new] = rows_.try_emplace(row);
      if (is_new) {
        entry->second = GR_BUILD->add_group();
        // The row's group goes in at its rank among the known rows, which keeps the groups in row
        // order however the map is dragged. If rows 4 and 7 exist, row 5 gets index 1, between
        // them.
        GR_BUILD->insert(entry->second, static_cast<int>(std::distance(rows_.begin(), entry)));
      }
      const Point gpos = libWORLD::get_global_pos_seg(column, row);
      const std::string picture =
          seasonal ? older_seasonal_tile_picture(area.tile, column, row) : tile_picture(area.tile);
      const auto image = entry->second->add_image(picture, {.x = gpos.x, .y = gpos.y, .scale = 1 / kMapPictureDensity});
      image->set_filter(filter::Brightness{0.1});
      Tile tile{.xy = {column, row}, .gpos = gpos, .seg = area.value, .picture = image};
      // Flags are copied only for areas up to kCovered; any other tile keeps its default flags. A
      // single flag other than 1 makes the tile not free.
      if (area.value <= WorldGrid::kCovered) tile.ma = area.tile.flags.B;
      tile.free = std::ranges::all_of(tile.ma, [](int flag) { return flag == 1; });
      BMap.emplace(std::pair{row, column}, tile);
    }
  }
}

// Judges tiles by where they lie on the screen now, so the layer must already be in place. Row
// groups stay in rows_ even when empty and are used again when the row comes back.
void svcMain::drop_far_tiles() {
  for (auto it = BMap.begin(); it != BMap.end();) {
    if (older_tile_kept(it->second.picture->screen_bounds(), {_W, _H})) {
      ++it;
      continue;
    }
    it->second.picture->remove();
    it = BMap.erase(it);
  }
}

CellPos svcMain::layer_position() const { return older_position(GR_MAP->position(), {_W, _H}); }

void svcMain::check_border() { GR_MAP->set_position(older_clamped(GR_MAP->position(), {_W, _H})); }

void svcMain::ask_zone(Millis delay) const {
  const CellPos pos = game.CONFIG.pos.value_or(CellPos{1, 1});
  CellPlace place{.x = pos.x, .y = pos.y};
  const Point centre = game.CONFIG.global_pos.value_or(libWORLD::get_pos_map(place));
  // The zone is worked out now and not when the delay ends, so a request asks for the place where
  // the map was when it was made.
  const Bounds zone = older_zone(centre, {_W, _H});
  // Later requests do not replace earlier ones: each reaches the server.
  GR->scope().after(delay, [this, zone] {
    game.sockets.client.scrollTo({.x1 = zone.left, .y1 = zone.top, .x2 = zone.right, .y2 = zone.bottom});
  });
}

bool svcMain::move_map(const Touch& touch) {
  if (touch.phase == TouchPhase::began) {
    // Refusing the start of a touch here also keeps its later phases out, since they need the
    // focus taken below.
    if (!order_moved || !older_drags(touch.position.y, hook(companions_.chat_open), {_W, _H})) return false;
    moves_ = 0;
    if (hook(companions_.bookmarks_showed)) hook(companions_.hide_bookmarks);
    hook(companions_.end_army_mode);
    grip_ = GR_MAP->position();
    GR_MAP->take_focus(touch.finger);
    return true;
  }
  if (!GR_MAP->has_focus(touch.finger)) return false;
  if (!touch.is_over()) {
    ++moves_;
    hook(companions_.end_army_mode);
    if (hook(companions_.snow_falls) && !hook(companions_.snow_stops)) hook(companions_.stop_snow);
    // The position is the grip plus the whole travel, not a sum of small steps, so clamping at the
    // border leaves no lasting offset: a grip at -2500 and a travel of 40 give -2460.
    GR_MAP->set_position(grip_ + touch.travel());
    check_border();
    // True at the 29th, 59th and 89th move and so on, which limits how often a long drag asks the
    // server. The request is also skipped while the cell is unchanged.
    if (moves_ % 30 == 29 && game.sockets.is_open()) {
      const CellPos now = layer_position();
      if (now != game.CONFIG.pos) {
        game.CONFIG.pos = now;
        hook(companions_.refresh_arrow);
        ask_zone(drag_zone_delay);
      }
    }
    return true;
  }
  GR_MAP->release_focus(touch.finger);
  // refresh_pole chooses its tiles from this cell, so it has to be current before the call below.
  game.CONFIG.pos = layer_position();
  workTime = true;
  ihTime = 0;
  draw_snow_period();
  hook(companions_.sky_to_front);
  // A short touch that ended normally is a tap; a cancelled one is not. The cell was recorded when
  // the touch began, and its tile is handed over before the refresh, which may drop tiles.
  if (touch.phase == TouchPhase::ended && get_line_pos(touch.start, touch.position).length < older_tap_threshold) {
    game.sound.click();
    const auto tile = BMap.find({MS.scr.row, MS.scr.column});
    if (tile != BMap.end()) hook(companions_.open_ring, tile->second, MS);
  }
  refresh_pole();
  return true;
}

// Draws the idle time before snow in whole seconds, from 3 to 6 unless a companion gives other
// limits; a draw of 4 becomes 4000.
void svcMain::draw_snow_period() {
  const auto [from, to] = companions_.snow_period ? companions_.snow_period() : std::pair{3, 6};
  fhTime = static_cast<Millis>(game.engine.random.between(from, to)) * 1000;
}

// Runs once a second, but counts only after a first drag or tap has set workTime. With fhTime at
// 4000 the fourth tick passes the test. The count then starts over whether or not snow was
// started, and the end of each map touch resets it too.
void svcMain::hitchFunc() {
  if (!workTime) return;
  ++ihTime;
  if (ihTime * 1000 < fhTime) return;
  if (hook(companions_.chat_over_screen) && !hook(companions_.snow_falls) && !hook(companions_.snow_stops)) {
    hook(companions_.start_snow);
  }
  ihTime = 0;
  draw_snow_period();
}

void svcMain::globalRefresh() { refresh_pole(Centre{}); }

void svcMain::toMainTown() {
  // Without a known home the map stays on its present cell.
  if (game.CONFIG.home) game.CONFIG.pos = game.CONFIG.home;
  refresh_pole(Centre{});
  hook(companions_.open_own_castle_ring);
}

void svcMain::toPoint(int x, int y) {
  game.CONFIG.pos = CellPos{x, y};
  refresh_pole(Centre{});
}

// Repeated calls are ignored until the timer lets the next one through, 250 ms later. While the
// screen is hidden the timer waits, but hide opens the gate itself.
void svcMain::update() {
  if (!order_update) return;
  hook(companions_.map_mode);
  hook(companions_.clear_sky);
  game.sound.play({.file = "atmosphere/wind_map.mp3", .channel = Channel::background, .loop = 0});
  showed_ = true;
  order_update = false;
  auto again = std::make_shared<Timer>();
  *again = scope.every(250, [this, again] {
    if (!showed_) return;
    order_update = true;
    again->cancel();
  });
}

void svcMain::alpha_panels(bool is_anim) {
  const bool shown = game.CONFIG.is_menu;
  if (!is_anim) {
    GR_MENU->set_alpha(shown ? 1 : 0);
    return;
  }
  // Only a fade that hides the panels takes the chat's strip with it.
  if (!shown) hook(companions_.chat_visible, false);
  GR_MENU->tween({.time = 500, .alpha = shown ? 1.0 : 0.0, .tag = tr_main});
}

void svcMain::bg_music() {
  game.sound.stop(Channel::main_music);
  // The track's event calls this method again, so the next track is drawn afresh and may be the
  // same one.
  game.sound.play({.file = game.engine.random.between(1, 2) == 1 ? "atmosphere/brisolt_track_1.mp3"
                                                                 : "atmosphere/brisolt_track_2.mp3",
                   .channel = Channel::main_music,
                   .event = [this] { bg_music(); }});
}

void svcMain::hide() {
  // Either sign of life is enough to go on, since update sets showed_ without building any groups.
  if (!showed_ && !GR) return;
  GR_MENU->cancel_tweens();
  hook(companions_.hide_bars);
  game.sound.stop(Channel::background);
  hitchTime.cancel();
  order_update = true;
  // The compass was drawn into GR_MENU and holds its own handle to it, so it lets go before the
  // whole screen is removed.
  game.compass.hide();
  BMap.clear();
  rows_.clear();
  GR->remove();
  GR = GR_MAP = GR_BUILD = GR_MENU = GR_MAIN = GR_ADD = bar_ = {};
  bar_frame_ = {};
  bar_text_ = {};
  markers_ = {};
  hook(companions_.clear_sky);
  showed_ = false;
}

}  // namespace brisolt
