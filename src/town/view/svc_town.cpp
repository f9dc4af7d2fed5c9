// Opening and closing the town, and moving about in it.

#include "town/view/svc_town.h"

#include "account/lib_attribution_analytics.h"
#include "core/game.h"
#include "core/lib_add_load.h"
#include "core/lib_navigation.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "core/state/settings.h"
#include "core/svc_loader.h"
#include "economy/rewards/lib_logs.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/seen.h"
#include "engine/scene/stage.h"
#include "panels/svc_down_panel.h"
#include "panels/svc_res.h"
#include "town/lib_town.h"
#include "town/rules/building_kinds.h"
#include "town/view/draw_static.h"
#include "town/view/rising_gains.h"
#include "town/view/svc_parade.h"
#include "town/view/svc_ship.h"
#include "town/view/svc_town_bufs.h"
#include "town/view/svc_town_npc.h"
#include "town/view/svc_town_port.h"
#include "town/view/town_panning.h"
#include "tutorial/town_tutorial.h"
#include "ui/kit/press.h"
#include "ui/kit/veil.h"
#include "ui/svc_music.h"
#include "ui/svc_sound.h"
#include "world/armies/svc_world_army.h"
#include "world/view/svc_world.h"

namespace brisolt {

svcTown::svcTown(Game& owner) : Screen(owner), size_main(3 * _W), scale_main(size_main / town_design_size) {}

svcTown::~svcTown() = default;

void svcTown::show(const Params& params) {
  constexpr int opening_slot = 15;

  game.libTOWN.normalize_build();
  // The ground, a large picture, may have to be decoded again after the map: the town shows once it is there.
  game.engine.stage.await_pictures();
  add_veil(game, GR, 0.5);
  draw_map();
  draw_parade_button();
  refresh();
  start_life();
  teleport_town({.id = opening_slot});
  bg_music();
  start_timers();
  raise_panels();
  game.SCENES.get<svcLoader>().mini_load_hide();
  // Saves that fail are told again each time the player comes back here, so that no session goes by unwarned.
  game.DATA.tell_troubles();

  call(params.event);
  game.ATTRIBUTION.trackEvent("player_town_scene_success");
}

void svcTown::hide() {
  active_slot = 0;
  for (const Channel channel : {Channel::background, Channel::effect, Channel::other, Channel::music, Channel::sound}) {
    game.sound.stop(channel);
  }
  game.ship.stop();
  game.town_npc.remove();
  game.TOWN_PORT.hide();
  game.parade.hide();
  game.townBufs.hide();

  BUILDS.clear();
  SLOTS.clear();
  gains_.reset();
  panning_.reset();
  if (!game.SCENES.closing_all()) game.LOG.dispatch({.action = "jump", .from = "town", .to = "map"});
}

void svcTown::draw_map() {
  const Placement whole_map{.width = size_main, .height = size_main, .anchor = anchor::top_left};
  GR_MAIN = GR->add_group({.name = "town_map"});
  GUI.main = GR_MAIN->add_image("town/main_town.jpg", whole_map);
  slots_layer_ = GR_MAIN->add_group();
  GR_GROUND = GR_MAIN->add_group();
  GR_MAIN->add_image("town/walls/walls_1.png", whole_map);
  buildings_layer_ = GR_MAIN->add_group();
  GR_FOREGROUND = GR_MAIN->add_group();
  GR_UPPER = GR_MAIN->add_group();
  signs_layer_ = GR_MAIN->add_group();
  gains_ = std::make_unique<RisingGains>(game, GR_MAIN->add_group());
  chosen_layer_ = GR_MAIN->add_group();

  panning_ = std::make_unique<TownPanning>(game, TownPanning::Options{.map = GR_MAIN,
                                                                      .size = size_main,
                                                                      .may_drag = [this] { return order_moved.free(); },
                                                                      .on_grab = [this] { select_slot(0); }});
}

void svcTown::draw_parade_button() {
  const Handle<> level_with = game.SCENES.get<svcWorld>().GUI.bonus;
  const double y = level_with ? level_with->y() : FULL_H * 0.845;
  const double side = _H * 0.075;
  GUI.parade = GR->add_image("town/buttons/parade.png", {.x = SAFE_X + _W - side * 0.6,
                                                         .y = game.settings.new_year_decor ? y - _H * 0.07 : y,
                                                         .fit_height = side,
                                                         .name = "parade"});
  on_touch_down(GUI.parade, [this] {
    if (!order_click) return;
    game.sound.play({.file = "ui/click2.mp3"});
    GUI.parade->cancel_tweens();
    GUI.parade->set_alpha(1);
    GUI.parade->tween({.time = 300, .alpha = 0, .passes = 2, .reflect = true});
    game.libTOWN.event_parade();
  });
}

void svcTown::start_life() {
  game.ship.start(GR_GROUND);
  game.town_npc.new_();
  game.parade.show(GR_GROUND);
  draw_static(game);

  const Building* garden = game.CONFIG.buildings.named(kinds::mysticalgarden);
  if (const DrawnSlot* slot = garden ? SLOTS.get(garden->slot) : nullptr) {
    game.TOWN_PORT.init(GR_FOREGROUND, slot->img->bounds());
  }
}

void svcTown::start_timers() {
  scope.repeat(1000, endless, [this](int tick) {
    anim_build_upgrade(tick);
    automation_upgrade();
  });
  TIMER_START_TUT = scope.every(500, [this] { await_tutorial(); });
}

void svcTown::raise_panels() {
  if (auto& top = game.SCENES.get<svcRes>(); top.showed()) top.toFront();
  if (auto& bottom = game.SCENES.get<svcDownPanel>(); bottom.showed()) {
    game.townBufs.create(bottom.GR);
    bottom.check_pannel(svcDownPanel::Mode::town);
  }
}

void svcTown::await_tutorial() {
  // The lessons begin in the town itself, not under a window that the player has opened meanwhile, whose boxes they
  // would lock. Nor while one is on its way: a main button's press that is about to act, or a request whose reply
  // opens a window, under the loading overlay, hold the back key until then; a window that came over a step would
  // lie over the pointer with its own way back locked.
  const bool is_covered = game.SCENES.top() != Scene::TOWN || game.SCENES.is_showed(Scene::MSG) ||
                          game.SCENES.is_showed(Scene::PREHISTORY) || game.libADDLOAD.GR_TUTORIAL ||
                          !game.navigation.order_back.free();
  if (!game.CONFIG.itutorial || is_covered) return;
  TIMER_START_TUT.cancel();
  game.townTUTORIAL.check_events();
}

void svcTown::teleport_town(const Teleport& teleport) {
  const DrawnSlot* slot = SLOTS.get(teleport.id);
  if (!slot) return;
  Point goal = panning_->goal_of(slot->img->position());
  // The selected building's buttons come into sight as well, unless that would take the slot out of it.
  const Point shifted = goal + way_to_buttons(goal).town;
  if (open_room().contains(slot->img->position() + shifted)) goal = shifted;
  panning_->move_to(goal, teleport.time, teleport.event);
}

Bounds svcTown::open_room() const {
  Bounds room{SAFE_X, SAFE_Y, SAFE_X + _W, SAFE_Y + _H};
  if (const auto& top = game.SCENES.get<svcRes>(); top.showed()) {
    if (const std::optional<Bounds> panel = drawn_bounds(top.GR)) room.top = std::max(room.top, panel->bottom);
  }
  if (const auto& bottom = game.SCENES.get<svcDownPanel>(); bottom.showed() && bottom.b_panel)
    room.bottom = std::min(room.bottom, bottom.b_panel->screen_bounds().top);
  return room;
}

ButtonWay svcTown::way_to_buttons(Point position) const {
  const TownBuilding* chosen = BUILDS.get(active_slot);
  const std::optional<Bounds> shown = chosen ? chosen->buttons_bounds() : std::nullopt;
  if (!shown) return {};
  const Point ahead = position - GR_MAIN->position();
  const Bounds buttons{shown->left + ahead.x, shown->top + ahead.y, shown->right + ahead.x, shown->bottom + ahead.y};

  std::vector<Bounds> fixed;
  if (const auto& bottom = game.SCENES.get<svcDownPanel>(); bottom.showed()) {
    // The builders' circles, the armies' column, the special-task line, the chat's button and the like.
    for (const Handle<>& piece : bottom.gr->children()) {
      if (const std::optional<Bounds> drawn = piece != bottom.b_panel ? drawn_bounds(piece) : std::nullopt)
        fixed.push_back(*drawn);
    }
  }
  if (const std::optional<Bounds> parade = drawn_bounds(GUI.parade)) fixed.push_back(*parade);
  return brisolt::way_to_buttons(
      buttons, {.room = open_room(), .fixed = fixed, .moves = panning_->moves_from(position), .gap = _W * 0.015});
}

void svcTown::visit_slot(int slot, Action then) {
  teleport_town({.id = slot, .time = 500, .event = [this, slot, then = std::move(then)] {
                   select_slot(slot);
                   call(then);
                 }});
}

void svcTown::on_map_tap(const Handle<>& node, Action action) {
  node->on_tap([this, action = std::move(action)](const Tap&) {
    if (order_click && panning_ && !panning_->was_dragged()) call(action);
    return true;
  });
}

void svcTown::bg_music() {
  if (!showed()) return;
  game.sound.play({.file = "atmosphere/city_2.mp3", .channel = Channel::background, .loop = endless});
  game.sound.setVolume(1, Channel::background);
  if (auto& music = game.SCENES.get<svcMusic>(); !music.skip) music.brisol_music();
}

}  // namespace brisolt
