#include "tutorial/town_tutorial.h"

#include "chat/svc_new_chat.h"
#include "core/game.h"
#include "core/lib_navigation.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "economy/rewards/lib_special_events.h"
#include "economy/rewards/svc_daily_reward.h"
#include "economy/rewards/svc_event_center.h"
#include "economy/rewards/svc_gift.h"
#include "economy/rewards/svc_gift_level.h"
#include "economy/rewards/svc_msg_task.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/shapes.h"
#include "engine/widgets/scroll_view.h"
#include "military/svc_exchange_units.h"
#include "military/svc_msg_exchange.h"
#include "military/svc_units.h"
#include "panels/svc_down_panel.h"
#include "panels/svc_res.h"
#include "town/lib_town.h"
#include "town/view/svc_town.h"
#include "town/windows/svc_create_build.h"
#include "tutorial/map_tutorial.h"
#include "ui/boxes/svc_message.h"
#include "ui/kit/svc_btn.h"
#include "world/armies/svc_world_army.h"

namespace brisolt {
namespace {

constexpr int first_chapter = 11;
constexpr int last_chapter = 20;
constexpr int castle_chapter = 15;
constexpr int castle_slot = 1;
constexpr int castle_gift = 2;
constexpr Millis scroll_time = 1000;
/// How often a step looks again for a control that is not there yet.
constexpr Millis look_again = 100;
/// How many looks a building that has just been ordered gets to appear in the town, before the step goes on without.
constexpr int patience_for_building = 50;
/// How many looks a step's control gets to come, before the chapter is looked at afresh.
constexpr int patience_for_control = 50;

// The holes of the steps, in heights of the screen.
constexpr Size list_row_hole{0.004, 0.00055};
constexpr Size yes_hole{0.0008, 0.0006};

std::optional<Point> centre_of(const std::optional<Bounds>& bounds) {
  if (!bounds) return std::nullopt;
  return bounds->center();
}

}  // namespace

TownTutorial::TownTutorial(Game& owner)
    : Component(owner),
      waits_(owner.engine.scheduler),
      locks_(owner.engine.scheduler),
      box_lock_(owner.engine.scheduler),
      pause_(owner.engine.scheduler) {}

svcTown& TownTutorial::town() const { return game.SCENES.get<svcTown>(); }

bool TownTutorial::town_shown() const { return town().showed(); }

std::string TownTutorial::text(int step) const { return game.TEXTS("itutorial.dlg_city_step_" + std::to_string(step)); }

Action TownTutorial::guarded(Action action) const {
  return [round = waits_.lifetime(), action = std::move(action)] {
    if (round.alive()) call(action);
  };
}

void TownTutorial::check_events() {
  if (!game.CONFIG.itutorial) return;
  // Each call runs the branch of the digit afresh: what the last one armed goes.
  waits_.restart();
  check_work_town(false);
  auto& core = game.coreTUTORIAL;
  for (int position = first_chapter; position <= last_chapter; ++position) {
    const int digit = core.get_bit(position);
    if (digit >= TutorialCore::done) continue;
    // However the chapter was reached, by a restart or a refused reply, there is a way out of it.
    if (!core.GR_BTN && game.SCENES.is_showed(Scene::UP_PANEL)) core.skip_tutorial();
    // The button is out of sight only while a building's cost box is up, which hid it, and from the castle's gift
    // until a while after it has been taken.
    if (!gift_pause_ && !game.SCENES.is_showed(Scene::MSG)) set_skip_alpha(1);
    switch (position) {
      case 11: return step_11(digit);
      case 12: return step_12(digit);
      case 13: return step_13(digit);
      case 14: return step_14(digit);
      case 15: return step_15(digit);
      case 16: return step_16(digit);
      case 17: return step_17(digit);
      case 18: return step_18(digit);
      case 19: return step_19(digit);
      case 20: return step_20(digit);
      default: return;
    }
  }
  end_of_town();
}

void TownTutorial::check_work_town(bool unlocked) {
  locked_ = !unlocked;
  // The chat's panel would cover the steps: it goes back to its strip both ways.
  if (game.chat.showed() && game.chat.visibled()) game.chat.visible(false);
  if (unlocked) {
    locks_.restart();
    box_lock_.restart();
    return;
  }
  auto& scenes = game.SCENES;
  for (InputLock* lock :
       {&scenes.get<svcCreateBuild>().order_click, &scenes.get<svcEventCenter>().order_click,
        &scenes.get<svcUnits>().order_click, &scenes.get<svcExchangeUnits>().order_click,
        &scenes.get<svcExchangeUnits>().order_exit, &scenes.get<svcMsgExchange>().order_click, &game.button.order_click,
        &scenes.get<svcTown>().order_click, &scenes.get<svcTown>().order_moved, &scenes.get<svcRes>().order_click,
        &scenes.get<svcDownPanel>().order_click, &game.armyWORLD.order_click, &game.MSG_TASK.order_click,
        &game.navigation.order_back, &game.chat.order_click}) {
    lock->hold(locks_);
  }
  if (!box_freed_) scenes.get<svcMessage>().order_click.hold(box_lock_);
}

void TownTutorial::free_the_box(bool free) {
  box_freed_ = free;
  if (free) return box_lock_.restart();
  if (locked_) game.SCENES.get<svcMessage>().order_click.hold(box_lock_);
}

void TownTutorial::clear() {
  locked_ = false;
  gift_pause_ = false;
  pause_.restart();
  opening_tasks_ = opening_recruits_ = opening_parade_ = false;
  box_freed_ = false;
  waits_.restart();
  locks_.restart();
  box_lock_.restart();
}

void TownTutorial::end_of_town() {
  waits_.restart();
  gift_pause_ = false;
  pause_.restart();
  check_work_town(true);
  game.api.cgi_perform(game.cgi.gift.get_weekgift_status, [this](const Reply& reply) {
    if (!reply.succeeded() || reply.value<bool>("taken")) return;
    game.SCENES.show<svcDailyReward>({.response = reply});
    if (town_shown()) town().refresh();
  });
  // The map's chapters begin once the skip button and the last step have gone.
  if (game.coreTUTORIAL.GR_BTN)
    return game.coreTUTORIAL.hide_skip_tutorial([this] { game.mapTUTORIAL.check_events(); });
  game.mapTUTORIAL.check_events();
}

// Steps.

void TownTutorial::show_step(const Step& step) {
  const Action scroll = guarded([this, step] {
    if (step.slot <= 0) return present(step);
    town().teleport_town({.id = step.slot, .time = scroll_time, .event = guarded([this, step] { present(step); })});
  });
  if (step.delay > 0) {
    waits_.after(step.delay, scroll);
  } else {
    scroll();
  }
}

void TownTutorial::present(const Step& step, int looks) {
  // A card of a gift or a level waits for its button, which the darkness would keep out of reach.
  const auto card_up = [this] { return game.GIFT_LEVEL.showed() || game.GIFT.showed(); };
  if (card_up()) {
    waits_.after(look_again, [this, step] { present(step); });
    return;
  }
  std::optional<Point> at;
  if (step.target) {
    at = step.target();
    // A screen that opens with a reply, or a control still being drawn: the step waits for it. A box that closed
    // meanwhile, as its own button was pressed while the town scrolled to the step, never brings it back: then the
    // chapter is looked at afresh, which opens the box again or goes on from what the button did.
    if (!at) {
      if (looks >= patience_for_control) return check_events();
      waits_.after(look_again, [this, step, looks] { present(step, looks + 1); });
      return;
    }
  } else if (const auto* drawn = town().SLOTS.get(step.slot); drawn && drawn->img) {
    at = drawn->img->screen_bounds().center();
  }
  const Point point = at.value_or(Point{});

  auto& core = game.coreTUTORIAL;
  core.check_open_box({.pos = step.pos_up ? TutorialBox::Side::up : TutorialBox::Side::down,
                       .top = step.box_top ? step.box_top() : std::nullopt});
  core.write_text(step.title);
  if (step.no_hide_dialog && core.GUI.bg && core.GUI.scroll) {
    core.GUI.bg->set_visible(false);
    core.GUI.scroll->set_visible(false);
    if (core.GUI.skip) core.GUI.skip->set_visible(false);
  }
  const Action action = advance(step.event);
  if (step.pointless) {
    core.remove_capture_zone();
    core.remove_fire_zone();
    core.remove_fire_arrow();
    core.set_step_action(action);
  } else {
    core.create_capture_zone(
        {.x = point.x, .y = point.y, .xScale = _H * step.capture.width, .yScale = _H * step.capture.height});
    const double ring = _H * 0.0006;
    core.create_fire_zone(
        {{.x = point.x, .y = point.y, .xScale = ring, .yScale = ring, .delay = 500}, step.fire_anim, action, {}});
    const double arm = _H * 0.00052;
    Point hand_at = point;
    double rotation = step.rotation;
    if (step.hand_beside) {
      // The pointer stands as far from the point as it does above it, and the engine puts it above: that height is
      // taken back.
      const double across = core.arrow_lift();
      const bool to_the_right = point.x < FULL_W / 2;
      hand_at = {point.x + (to_the_right ? across : -across), point.y + across};
      rotation = to_the_right ? 90 : -90;
    }
    core.create_arrow({{.x = hand_at.x, .y = hand_at.y, .xScale = arm, .yScale = arm, .delay = 500},
                       step.target_anim,
                       rotation,
                       step.arrow_down && !step.hand_beside});
  }
  core.GR_BTN->to_front();
  // A card that comes up while the step is shown makes the step give way, and the step comes back once it is taken.
  waits_.every(look_again, [this, card_up] {
    if (!card_up()) return;
    waits_.restart();
    game.coreTUTORIAL.hide({[this] { check_events(); }});
  });
}

Action TownTutorial::advance(Action event) {
  return [this, event = std::move(event)] {
    call(event);
    game.coreTUTORIAL.hide({[this] { check_events(); }});
  };
}

void TownTutorial::set_skip_alpha(double alpha) { game.coreTUTORIAL.GR_BTN->set_alpha(alpha); }

// The building chapters.

void TownTutorial::look_at_slot(const Plot& plot, const std::string& words, int next) {
  show_step({.title = words, .slot = plot.slot, .event = [this, plot, next] {
               game.coreTUTORIAL.set_bit(plot.position, next);
             }});
}

void TownTutorial::choose_row(const Plot& plot, const std::string& words, int next) {
  if (!game.SCENES.is_showed(Scene::CREATE_BUILD)) game.SCENES.show(&svcCreateBuild::show_wnd, plot.slot);
  const std::string button = "btn_build_" + std::to_string(plot.row);
  show_step({.title = words.empty() ? "N/A" : words,
             .slot = plot.slot,
             .target = [this, button] { return centre_of(game.SCENES.control_bounds(Scene::CREATE_BUILD, button)); },
             .capture = list_row_hole,
             .no_hide_dialog = words.empty(),
             .event =
                 [this, plot, next] {
                   game.SCENES.hide(Scene::CREATE_BUILD);
                   game.coreTUTORIAL.set_bit(plot.position, next);
                 }});
}

bool TownTutorial::open_confirmation(const Plot& plot, const std::string& words, int next, Action event) {
  if (!game.SCENES.is_showed(Scene::MSG)) {
    auto rows = game.SCENES.get<svcCreateBuild>().get_list(plot.slot);
    if (plot.row < 1 || static_cast<std::size_t>(plot.row) > rows.size()) {
      step_without_box(words, plot.position, next, std::move(event));
      return false;
    }
    CreationRow row = rows[static_cast<std::size_t>(plot.row - 1)];
    row.slot = plot.slot;
    // The box opens on its own, as after the list's own button: a window opened only to hold it would stay open,
    // empty and over the town, once the box closed by its own button.
    game.SCENES.get<svcCreateBuild>().show_buy(row);
  }
  if (game.SCENES.control_bounds(Scene::MSG, "yes_label")) return true;
  step_without_box(words, plot.position, next, std::move(event));
  return false;
}

void TownTutorial::step_without_box(const std::string& words, int position, int next, Action event) {
  game.SCENES.hide(Scene::MSG);
  game.SCENES.hide(Scene::CREATE_BUILD);
  set_skip_alpha(1);
  show_step({.title = words.empty() ? game.TEXTS("itutorial.dlg_city_refused") : words,
             .pointless = true,
             .event = [this, position, next, event = std::move(event)] {
               call(event);
               game.coreTUTORIAL.set_bit(position, next, true);
             }});
}

void TownTutorial::confirm(const Plot& plot, const std::string& words, int next) {
  const auto build = [this, plot, next] {
    game.SCENES.hide(Scene::CREATE_BUILD);
    game.SCENES.hide(Scene::MSG);
    game.libTOWN.create_build(plot.slot, plot.type);
    game.coreTUTORIAL.set_bit(plot.position, next, true);
    set_skip_alpha(1);
  };
  // A refusal in place of the cost box: the chapter goes on without the building, as after a refused build.
  if (!open_confirmation(plot, words, next, [this] { game.SCENES.hide(Scene::CREATE_BUILD); })) return;
  show_step({.title = words.empty() ? "N/A" : words,
             .slot = plot.slot,
             .target = [this] { return centre_of(game.SCENES.control_bounds(Scene::MSG, "yes_label")); },
             // The hand comes from below, clear of the costs that the words may speak of.
             .rotation = 180,
             .capture = yes_hole,
             .arrow_down = true,
             .no_hide_dialog = words.empty(),
             .event = build});
}

void TownTutorial::boost(int slot, Action then) {
  // The reply that puts the building up may still be on its way, and the town draws its timer after it.
  const auto drawn = [this, slot] {
    const Building* building = game.libTOWN.building_at(slot);
    const auto* view = town().BUILDS.get(slot);
    return building && (!building->is_running() || (view && view->timer));
  };
  const auto go_on = [this, slot, then = std::move(then)] {
    const Building* building = game.libTOWN.building_at(slot);
    const auto* view = town().BUILDS.get(slot);
    if (building && building->is_running() && view && view->timer && view->timer->is_order_boost)
      game.libTOWN.boost_build(slot);
    call(then);
  };
  if (drawn()) return go_on();
  waits_.repeat(look_again, patience_for_building, [this, drawn, go_on](int tick) {
    if (!drawn() && tick < patience_for_building) return;
    waits_.restart();
    go_on();
  });
}

void TownTutorial::step_11(int digit) {
  if (!town_shown()) return;
  const Plot plot{.position = 11, .slot = 21, .type = 17, .row = 1, .last = 4};
  if (game.libTOWN.building_at(plot.slot) && digit < plot.last) digit = plot.last;
  auto& core = game.coreTUTORIAL;
  switch (digit) {
    case 0: return look_at_slot(plot, text(1), 1);
    case 1: return choose_row(plot, text(2), 2);
    case 2:
      if (!open_confirmation(plot, text(3), 4, [this] { game.SCENES.hide(Scene::CREATE_BUILD); })) return;
      return show_step({.title = text(3),
                        .slot = plot.slot,
                        .target = [this] { return centre_of(game.SCENES.control_bounds(Scene::MSG, "bg_res")); },
                        // The hand comes from below, clear of the question and the costs.
                        .rotation = 180,
                        .capture = list_row_hole,
                        .arrow_down = true,
                        .event = [this, plot] { game.coreTUTORIAL.set_bit(plot.position, 3); }});
    case 3: return confirm(plot, text(4), 4);
    case 4:
      return boost(plot.slot, [this, plot, &core] {
        show_step(
            {.title = text(5), .slot = plot.slot, .event = [&core, plot] { core.set_bit(plot.position, 5, true); }});
      });
    default: core.set_bit(plot.position, TutorialCore::done, true); return check_events();
  }
}

void TownTutorial::step_12(int digit) {
  if (!town_shown()) return;
  const Plot plot{.position = 12, .slot = 13, .type = 15, .row = 3, .last = 4};
  if (game.libTOWN.building_at(plot.slot) && digit < plot.last) digit = plot.last;
  switch (digit) {
    case 0: return look_at_slot(plot, text(6), 1);
    case 1: return choose_row(plot, {}, 2);
    case 2:
      if (!open_confirmation(plot, text(7), 4, [this] { game.SCENES.hide(Scene::CREATE_BUILD); })) return;
      return show_step({.title = text(7),
                        .slot = plot.slot,
                        .target = [this]() -> std::optional<Point> {
                          const auto time = game.SCENES.control_bounds(Scene::MSG, "time");
                          if (!time) return std::nullopt;
                          return Point{time->left + time->width() * 0.45, time->center().y};
                        },
                        .capture = {0.0006, 0.0006},
                        .event = [this, plot] { game.coreTUTORIAL.set_bit(plot.position, 3); }});
    case 3: return confirm(plot, text(8), 4);
    default: return finish_build(plot);
  }
}

void TownTutorial::step_13(int digit) {
  plain_build({.position = 13, .slot = 9, .type = 11, .row = 4, .last = 3}, text(9), digit);
}

void TownTutorial::step_14(int digit) {
  plain_build({.position = 14, .slot = 6, .type = 5, .row = 1, .last = 3}, text(10), digit);
}

// A building put up with no more said than the first words: look at the slot, choose its row, confirm, boost.
void TownTutorial::plain_build(const Plot& plot, const std::string& words, int digit) {
  if (!town_shown()) return;
  if (game.libTOWN.building_at(plot.slot) && digit < plot.last) digit = plot.last;
  switch (digit) {
    case 0: return look_at_slot(plot, words, 1);
    case 1: return choose_row(plot, {}, 2);
    case 2: return confirm(plot, {}, 3);
    default: return finish_build(plot);
  }
}

void TownTutorial::finish_build(const Plot& plot) {
  boost(plot.slot, [this, plot] {
    game.coreTUTORIAL.set_bit(plot.position, TutorialCore::done, true);
    check_events();
  });
}

void TownTutorial::step_15(int digit) {
  if (!town_shown()) return;
  auto& core = game.coreTUTORIAL;
  constexpr int position = castle_chapter;
  if (const Building* castle = game.libTOWN.building_at(castle_slot)) {
    if (digit < 4 && castle->state == BuildingState::IDLE && castle->level > 1) digit = 4;
    if (digit < 3 && castle->state == BuildingState::IN_UPGRADE && castle->level <= 1) digit = 3;
  }
  const auto castle_idle = [this] {
    const Building* castle = game.libTOWN.building_at(castle_slot);
    return castle && castle->state == BuildingState::IDLE;
  };

  switch (digit) {
    case 0:
      return show_step({.title = text(11), .slot = castle_slot, .event = [this, &core] {
                          town().select_slot(castle_slot);
                          core.set_bit(position, 1);
                        }});
    case 1:
      if (town().active_slot != castle_slot) town().select_slot(castle_slot);
      return show_step({.title = text(12),
                        .slot = 3,
                        .target = [this] { return centre_of(game.SCENES.control_bounds(Scene::TOWN, "build_1_t_up")); },
                        .capture = {0.0015, 0.0015},
                        .event = [&core] { core.set_bit(position, 2); }});
    case 2: {
      if (!game.SCENES.is_showed(Scene::MSG)) game.libTOWN.upgrade_build(castle_slot);
      const auto upgrade = [this, &core] {
        game.SCENES.hide(Scene::MSG);
        game.libTOWN.pull_upgrade_server(castle_slot);
        core.set_bit(position, 3);
        set_skip_alpha(1);
      };
      // The castle may not rise yet: the box says why, and the chapter goes on as after a refused upgrade.
      if (!game.SCENES.control_bounds(Scene::MSG, "yes_label"))
        return step_without_box(text(13), position, 3, [this] { game.SCENES.hide(Scene::MSG); });
      return show_step({.title = text(13),
                        .slot = 3,
                        .target = [this] { return centre_of(game.SCENES.control_bounds(Scene::MSG, "yes_label")); },
                        .rotation = 180,
                        .capture = yes_hole,
                        .arrow_down = true,
                        .event = upgrade});
    }
    case 3:
      // The upgrade may end on its own before the player touches the gear.
      waits_.every(1000, [this, castle_idle, &core] {
        if (!castle_idle()) return;
        waits_.restart();
        core.hide();
        core.set_bit(position, 4, true);
        check_events();
      });
      return show_step({.title = text(14),
                        .slot = castle_slot,
                        .target = [this] { return centre_of(game.SCENES.control_bounds(Scene::TOWN, "gear_1")); },
                        .capture = {0.0005, 0.0005},
                        .event =
                            [this, &core] {
                              waits_.restart();
                              game.libTOWN.boost_build(castle_slot);
                              core.set_bit(position, 4, true);
                            }});
    case 4:
      gift_pause_ = true;
      set_skip_alpha(0);
      game.GIFT.get_gift(castle_gift, game.TEXTS("itutorial.first_upgrade_castle"));
      core.set_bit(position, 5, true);
      return check_events();
    case 5:
      // Nothing of the chapter's is up while the gift waits to be taken, and the way out is hidden: a box that comes
      // meanwhile, a refusal or the answer to a crash report, must close, or it would hold the chapter for good.
      free_the_box(true);
      waits_.every(1000, [this, &core] {
        if (game.SCENES.is_showed(Scene::MSG) || game.GIFT.showed()) return;
        waits_.restart();
        free_the_box(false);
        core.set_bit(position, 6);
        game.SPECIAL_EVENTS.check_tasks();
        game.SPECIAL_EVENTS.start_analiz_tasks();
        // The way out comes back then even where the chapter has gone on meanwhile, as the town came up again.
        pause_.after(2500, [this] {
          gift_pause_ = false;
          set_skip_alpha(1);
        });
        waits_.after(2500, [this] { check_events(); });
      });
      return;
    case 6:
      game.SPECIAL_EVENTS.check_tasks();
      game.SPECIAL_EVENTS.start_analiz_tasks();
      core.set_bit(position, 7, true);
      return check_events();
    default: core.set_bit(position, TutorialCore::done, true); return check_events();
  }
}

}  // namespace brisolt
