/*
 * Carries the town tutorial through its later chapters: tasks and hospital, recruiting, boosting,
 * the parade and the closing step. Each chapter is a switch over a saved digit, and a digit shows
 * a step whose ring does the control's work and stores the next digit. Ring events leave the move
 * to the next step to the overlay's own path, while timers and skipped chapters call
 * `check_events` themselves after storing progress. Windows that a digit needs are opened before
 * its step is shown, so a chapter can be resumed in the middle. Polls of the game's state run on
 * `waits_`, which must be restarted before a poll moves the progress on.
 */
#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "core/svc_loader.h"
#include "economy/rewards/svc_event_center.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "military/svc_boost_units.h"
#include "military/svc_exchange_units.h"
#include "military/svc_msg_exchange.h"
#include "military/svc_units.h"
#include "town/lib_town.h"
#include "town/view/svc_town.h"
#include "tutorial/town_tutorial.h"
#include "ui/kit/svc_animation.h"
#include "ui/kit/svc_btn.h"
#include "ui/kit/text_input.h"

namespace brisolt {
namespace {

// A chapter's position in the progress: `set_bit` stores the digit under it, so two chapters must
// not share one.
constexpr int tasks_chapter = 16;
// The control names "build_25_img" and "build_25_t_up" in `step_16` spell this slot out, so they
// have to change along with it.
constexpr int event_center_slot = 25;
constexpr int hospital_slot = 8;
constexpr int hospital = 10;
constexpr int hospital_row = 2;
constexpr int hospital_gift = 201;
constexpr auto hospital_task = "build_hospital";
constexpr int recruiting_chapter = 17;
constexpr int parade_chapter = 19;
constexpr int closing_chapter = 20;
/// Beyond this much experience a player is taken to know the parade.
constexpr Amount most_experience = 5;
constexpr int boosting_chapter = 18;
// Also written out in the names "build_6_t_middle", "gear_6" and "build_6_collect", which have to
// follow a change of slot.
constexpr int barracks_slot = 6;
constexpr int barracks = 5;
// The boosting chapter is passed over when the player owns none of this item.
constexpr ItemId boost_item = 111;
// Both the button to point at, "btn_boost_r5", and the boost to start are made from this key, so
// the ring and its effect stay together.
constexpr auto boost_key = "boost_r5";
// Written into the order field when the ring is touched. The ring stands on the step that adds
// ten, so another number here would no longer match what the player sees.
constexpr int recruits = 10;
/// In tenths of a second.
constexpr int patience_for_recruits = 50;

// Passes "not there yet" through unchanged, which is what makes a step wait for its control
// instead of pointing somewhere wrong.
std::optional<Point> centre_of(const std::optional<Bounds>& bounds) {
  if (!bounds) return std::nullopt;
  return bounds->center();
}

// A hidden node counts as absent, like an empty handle, so a step does not ring the place of a
// control that the player cannot see.
std::optional<Bounds> seen(const Handle<>& node) {
  if (!node || !node->visible()) return std::nullopt;
  return node->screen_bounds();
}

}  // namespace

// Asks the server for the tasks and lets the answer bring the window up. The flag covers the gap
// between the request and the window.
void TownTutorial::open_tasks() {
  // Several digits call this whenever they are shown, so a repeat must do nothing while the window
  // is up or a request is under three seconds old.
  if (game.SCENES.is_showed(Scene::EVENT_CENTER) || opening_tasks_) return;
  opening_tasks_ = true;
  // Not one of the step's waits, which the next look at the chapters cancels.
  scope.after(3000, [this] { opening_tasks_ = false; });
  game.SCENES.get<svcLoader>().mini_load_show();
  auto& tasks = game.SCENES.get<svcEventCenter>();
  // Chosen before the request goes out, so that the tab is already set when the answer opens the
  // window.
  tasks.select_tab = svcEventCenter::Tab::special;
  tasks.set_tasks_server({.tasks = svcEventCenter::Tab::daily, .save = false, .show_services = true});
}

// Draws its own ring inside the window rather than a step of the chapter, because the chapter is
// already marked done when this is called. The next chapter begins by waiting until the window is
// closed.
void TownTutorial::ring_the_tasks_way_back() {
  auto& tasks = game.SCENES.get<svcEventCenter>();
  const auto back = game.SCENES.control_bounds(Scene::EVENT_CENTER, "back");
  // Without a back button on screen or a group to draw in, no ring is left.
  if (!back || !tasks.GR) return;
  // The scale follows the button's width: a button 80 wide gives 0.8.
  const Handle<Sprite> ring = game.libANIMATION.play(tasks.GR, "tutorial_circle",
                                                     {.x = back->center().x,
                                                      .y = back->center().y,
                                                      .scale = Scale(back->width() * 0.01),
                                                      .name = "tutorial_tasks_ring"});
  ring->set_hit_testable(true);
  // No lock holds it back.
  ring->on_touch([this, ring](const Touch& touch) {
    // The other phases of the touch are answered without acting, so the window closes when the
    // finger lifts and not when it lands.
    if (touch.phase != TouchPhase::ended) return true;
    ring->remove();
    game.SCENES.hide(Scene::EVENT_CENTER);
    return true;
  });
}

// Digits 0 to 3 lead to the tasks window and out again, 4 to 6 build the hospital, 7 and 8 go back
// for the reward. Any later digit ends the chapter.
void TownTutorial::step_16(int digit) {
  // The digit is left as it is, so the same step comes up again when the chapters are next looked
  // at with the town on screen.
  if (!town_shown()) return;
  auto& core = game.coreTUTORIAL;
  // A hospital that stands before digit 4 was not built by this chapter, which is then passed
  // over. From digit 4 on it may be the chapter's own, so its presence must no longer end the
  // lesson.
  if (digit < 4 && game.libTOWN.building_at(hospital_slot)) {
    core.set_bit(tasks_chapter, TutorialCore::done, true);
    return check_events();
  }
  const Plot plot{.position = tasks_chapter, .slot = hospital_slot, .type = hospital, .row = hospital_row, .last = 7};
  // Makes the plain event of a step, which stores the digit to come. `core` refers to the game's
  // own object, so the action stays valid after this method has returned.
  const auto next = [&core](int digit_after) {
    return [&core, digit_after] { core.set_bit(tasks_chapter, digit_after); };
  };
  // The pointer to the name is kept, not a copy of its text, so pass string literals: the step
  // looks for the control long after this call.
  const auto in_tasks = [this](const char* name) {
    return [this, name] { return centre_of(game.SCENES.control_bounds(Scene::EVENT_CENTER, name)); };
  };
  // Digit 3 is here although digit 2 has opened the window already: a chapter resumed at 3 would
  // otherwise wait for a back button that never appears. Until the window is up, the targets give
  // nothing and the step waits.
  if (digit == 2 || digit == 3 || digit == 8) open_tasks();

  switch (digit) {
    case 0:
      return show_step({.title = text(15),
                        .slot = event_center_slot,
                        // On the building itself, above the plate with its name.
                        .target = [this]() -> std::optional<Point> {
                          const auto seen = game.SCENES.control_bounds(Scene::TOWN, "build_25_img");
                          if (!seen) return std::nullopt;
                          return seen->center() - Point{0, seen->height() * 0.1};
                        },
                        .event = next(1)});
    case 1:
      // The ring of digit 0 just stores the digit, and the building is selected here. A chapter
      // resumed at digit 1 therefore gets the building's buttons too.
      if (town().active_slot != event_center_slot) town().select_slot(event_center_slot);
      return show_step(
          {.slot = event_center_slot,
           .target = [this] { return centre_of(game.SCENES.control_bounds(Scene::TOWN, "build_25_t_up")); },
           .capture = {0.0015, 0.0015},
           .no_hide_dialog = true,
           .event = next(2)});
    case 2:
      return show_step({.title = text(16),
                        .slot = event_center_slot,
                        .target = in_tasks("1_bg"),
                        // The hand comes from below, clear of the task's name.
                        .rotation = 180,
                        .capture = {0.0035, 0.001},
                        .arrow_down = true,
                        .event = next(3)});
    case 3:
      return show_step({.slot = event_center_slot,
                        .target = in_tasks("back"),
                        .rotation = 180,
                        .capture = {0.0008, 0.0008},
                        .arrow_down = true,
                        .no_hide_dialog = true,
                        .event = [this, &core] {
                          // Closed before digit 4 is stored, since that digit turns to a building
                          // slot in the town.
                          game.SCENES.hide(Scene::EVENT_CENTER);
                          core.set_bit(tasks_chapter, 4);
                        }});
    case 4: return look_at_slot(plot, text(17), 5);
    // The empty text shows this step and the next without words.
    case 5: return choose_row(plot, {}, 6);
    case 6: return confirm(plot, {}, 7);
    // Touching the ring does not open the tasks by itself: it stores digit 8, which calls
    // `open_tasks` on its way in.
    case 7:
      return show_step(
          {.title = text(18),
           .slot = hospital_slot,
           .target = [this] { return centre_of(game.SCENES.control_bounds(Scene::DOWN_PANEL, "special tasks")); },
           .capture = {0.0008, 0.0008},
           .pos_up = true,
           .event = next(8)});
    case 8:
      // The reward's step is built in the callback, after the hospital's building time has been
      // dealt with. The tasks window was already asked for above, and the step waits if the button
      // is not there yet.
      return boost(hospital_slot, [this, in_tasks, &core] {
        show_step({.title = text(19),
                   .slot = hospital_slot,
                   .target = in_tasks("1_btn"),
                   .capture = {0.00085, 0.0005},
                   .event = [this, &core] {
                     // Claims the reward directly, as the touch on the ring does not reach the
                     // button below it. The window stays open afterwards, hence the ring on its
                     // way back.
                     game.SCENES.get<svcEventCenter>().get_gift_special(hospital_task, hospital_gift);
                     core.set_bit(tasks_chapter, TutorialCore::done, true);
                     ring_the_tasks_way_back();
                   }});
      });
    default: core.set_bit(tasks_chapter, TutorialCore::done, true); return check_events();
  }
}

// Digit 0 waits for the tasks window to be closed, 1 and 2 lead from the barracks to the
// recruiting window, and 3 to 8 explain that window and place an order.
void TownTutorial::step_17(int digit) {
  if (!town_shown()) return;
  auto& core = game.coreTUTORIAL;
  const Building* building = game.libTOWN.building_at(barracks_slot);
  // An empty slot, or another building on it, leaves nothing to recruit from, so the chapter is
  // marked done and the next one gets its turn.
  if (!building || building->type != barracks) {
    core.set_bit(recruiting_chapter, TutorialCore::done, true);
    return check_events();
  }
  auto& units = game.SCENES.get<svcUnits>();
  // From digit 3 on, the steps point into the recruiting window, so it is opened again for a
  // chapter resumed there. The flag keeps a second look from asking twice while it is still
  // opening, and lapses after three seconds so that a failed opening can be tried again.
  if (digit >= 3 && !game.SCENES.is_showed(Scene::RECRUIT_UNITS) && !opening_recruits_) {
    opening_recruits_ = true;
    game.libTOWN.recruiting_build(barracks_slot);
    scope.after(3000, [this] { opening_recruits_ = false; });
  }
  const auto next = [&core](int digit_after) {
    return [&core, digit_after] { core.set_bit(recruiting_chapter, digit_after); };
  };
  // A box at the top lies over the troop's picture, below the window's title and its close button.
  const auto over_the_picture = [&units]() -> std::optional<double> {
    const auto picture = seen(units.GUI.canvas);
    if (!picture) return std::nullopt;
    return picture->top;
  };

  switch (digit) {
    case 0:
      // The tasks window that the last chapter left open may be used and closed, and so may a box that it brings up,
      // which goes before the chapter locks the town again: else the locks would hold it under the barracks' steps.
      release_for_tasks();
      // Looks ten times a second and goes on at the first look that finds both the window and the
      // box gone.
      waits_.every(100, [this, &core] {
        if (game.SCENES.is_showed(Scene::EVENT_CENTER) || game.SCENES.is_showed(Scene::MSG)) return;
        // Ends this poll before the progress moves, or the next tick would store digit 1 again
        // over a later one.
        waits_.restart();
        // These two calls take back what `release_for_tasks` allowed. They come before digit 1 is
        // shown, so the town is locked again by the time its words appear.
        free_the_box(false);
        check_work_town(false);
        core.set_bit(recruiting_chapter, 1);
        check_events();
      });
      return;
    case 1: return show_step({.title = text(20), .slot = barracks_slot, .event = next(2)});
    case 2:
      // Selected here and not by the ring of digit 1, so that the middle button also appears when
      // the chapter resumes at this digit.
      if (town().active_slot != barracks_slot) town().select_slot(barracks_slot);
      return show_step(
          {.slot = barracks_slot,
           .target = [this] { return centre_of(game.SCENES.control_bounds(Scene::TOWN, "build_6_t_middle")); },
           .capture = {0.0015, 0.0015},
           .no_hide_dialog = true,
           .event = next(3)});
    case 3:
      return show_step({.title = text(21),
                        .slot = barracks_slot,
                        .target = [&units] { return centre_of(seen(units.GUI.canvas)); },
                        // The hand comes from below, clear of the soldier's face.
                        .rotation = 180,
                        .capture = {0.0014, 0.0014},
                        .arrow_down = true,
                        .event = next(4)});
    case 4:
      return show_step({.title = text(22),
                        .slot = barracks_slot,
                        .target = [&units] { return centre_of(seen(units.GUI.next)); },
                        .capture = {0.0008, 0.0008},
                        .event =
                            [this, &core] {
                              game.SCENES.get<svcUnits>().turn_unit(svcUnits::Turn::next);
                              core.set_bit(recruiting_chapter, 5);
                            }});
    // Undoes the turn of digit 4, so that the costs and the order which follow are about the troop
    // that the player started from.
    case 5:
      return show_step({.slot = barracks_slot,
                        .target = [&units] { return centre_of(seen(units.GUI.prev)); },
                        .capture = {0.0008, 0.0008},
                        .no_hide_dialog = true,
                        .event =
                            [this, &core] {
                              game.SCENES.get<svcUnits>().turn_unit(svcUnits::Turn::prev);
                              core.set_bit(recruiting_chapter, 6);
                            }});
    case 6:
      return show_step(
          {.title = text(23),
           .slot = barracks_slot,
           // The rows of what a troop costs, with its time below them.
           .target = [this] { return centre_of(game.SCENES.control_bounds(Scene::RECRUIT_UNITS, "costs")); },
           .capture = {0.0025, 0.001},
           .pos_up = true,
           .box_top = over_the_picture,
           .event = next(7)});
    case 7:
      return show_step({.title = text(24),
                        .slot = barracks_slot,
                        .target = [&units]() -> std::optional<Point> {
                          // Beside the field, on the step that adds ten, which the bar has on the right in every
                          // language.
                          const auto field = seen(units.GUI.text_box);
                          if (!field) return std::nullopt;
                          // Nine tenths of the width from the centre lies outside the field: with
                          // the centre at 400 and a width of 100 the point is 490, which is 40
                          // past the right edge at 450.
                          return field->center() + Point{field->width() * 0.9, 0};
                        },
                        // The hand comes from below, clear of the resources above the bar, and the words stand above.
                        .rotation = 180,
                        .capture = {0.0006, 0.0006},
                        .arrow_down = true,
                        .pos_up = true,
                        .box_top = over_the_picture,
                        .event =
                            [this, &core] {
                              game.SCENES.get<svcUnits>().write_order(recruits);
                              core.set_bit(recruiting_chapter, 8);
                            }});
    case 8:
      return show_step({.title = text(25),
                        .slot = barracks_slot,
                        .target = [&units] { return centre_of(seen(units.GUI.recruit)); },
                        .capture = {0.0012, 0.0005},
                        .pos_up = true,
                        .box_top = over_the_picture,
                        .event =
                            [this, &core] {
                              // The chapter is done as soon as the order is sent. Whether the
                              // barracks really begin to produce is watched by digit 0 of
                              // `step_18`.
                              game.SCENES.get<svcUnits>().start_recruit();
                              core.set_bit(recruiting_chapter, TutorialCore::done, true);
                            }});
    default: core.set_bit(recruiting_chapter, TutorialCore::done, true); return check_events();
  }
}

// Gives up the hold that `locks_` has on these two inputs and leaves the other screens locked. The
// hold must be taken again before the next step points into the town.
void TownTutorial::release_for_tasks() {
  game.SCENES.get<svcEventCenter>().order_click.release(locks_);
  game.button.order_click.release(locks_);
  free_the_box(true);
}

// Digit 0 waits for production to begin, 1 points at the gear, 2 starts the boost and 3 collects
// the recruits. The watches running beside digits 1 and 2 jump to 3 when production ends without
// the player's help.
void TownTutorial::step_18(int digit) {
  if (!town_shown()) return;
  auto& core = game.coreTUTORIAL;
  const auto& owned = game.CONFIG.items.items;
  // The count is tested first, because `at` must not be asked for a key that is absent.
  if (owned.count(boost_item) == 0 || owned.at(boost_item) <= 0) {
    core.set_bit(boosting_chapter, TutorialCore::done, true);
    return check_events();
  }
  // Looks the building up afresh at each call, since the polls below run later, when an earlier
  // pointer could be out of date. An empty slot reads as `none`, which counts as not producing.
  const auto state = [this] {
    const Building* building = game.libTOWN.building_at(barracks_slot);
    return building ? building->state : BuildingState::none;
  };
  // The way on when there is nothing left to boost: the watch stops, the step on screen is taken
  // down, and digit 3 follows without a touch on the ring.
  const auto finished = [this, &core] {
    waits_.restart();
    core.hide();
    core.set_bit(boosting_chapter, 3, true);
    check_events();
  };

  switch (digit) {
    case 0:
      // The recruits' order is on its way. A barracks that does not begin to produce, as after a restart or a refused
      // order, leaves nothing to boost: the chapter goes on to its collect step, which copes with no button.
      waits_.repeat(100, patience_for_recruits, [this, state, &core](int tick) {
        const bool producing = state() == BuildingState::IN_PRODUCES;
        // With a look every tenth of a second, a barracks producing at tick 7 goes to digit 1 at
        // once, while one still idle at tick 50, about five seconds in, goes to digit 3.
        if (!producing && tick < patience_for_recruits) return;
        waits_.restart();
        core.set_bit(boosting_chapter, producing ? 1 : 3);
        check_events();
      });
      return;
    case 1:
      // The gear is in the town, so the recruiting window that the last chapter left open has to
      // go first.
      game.SCENES.hide(Scene::RECRUIT_UNITS);
      // Runs beside the step, once a second: when the recruits are ready or the slot has a free
      // boost, pointing at the gear has no more use.
      waits_.every(1000, [this, state, finished] {
        if (state() == BuildingState::END_PRODUCES || game.libTOWN.get_order_free_boost(barracks_slot)) finished();
      });
      return show_step({.title = text(26),
                        .slot = barracks_slot,
                        .target = [this] { return centre_of(game.SCENES.control_bounds(Scene::TOWN, "gear_6")); },
                        .capture = {0.0005, 0.0005},
                        .event =
                            [this, &core] {
                              // Stops the watch started above, which could otherwise jump to digit
                              // 3 while the boost window is being opened.
                              waits_.restart();
                              core.set_bit(boosting_chapter, 2);
                            }});
    case 2:
      // The ring of digit 1 merely stores the digit, so the window is opened here, unless it is up
      // already.
      if (!game.SCENES.is_showed(Scene::BOOST_UNITS)) game.libTOWN.boost_build(barracks_slot);
      waits_.every(1000, [this, state, finished] {
        const auto* drawn = town().BUILDS.get(barracks_slot);
        // A barracks that is not drawn, or is drawn without a timer, has no running production to
        // shorten, so it is treated like a finished one.
        if (state() == BuildingState::END_PRODUCES || !drawn || !drawn->timer) finished();
      });
      return show_step({.title = text(27),
                        .slot = barracks_slot,
                        .target =
                            [this] {
                              return centre_of(
                                  game.SCENES.control_bounds(Scene::BOOST_UNITS, std::string("btn_") + boost_key));
                            },
                        .capture = {0.001, 0.0008},
                        .event =
                            [this, &core] {
                              // The watch must end before the boost starts: the boost changes the
                              // very state that it looks at, and `finished` would then run as well
                              // as this event.
                              waits_.restart();
                              game.SCENES.get<svcBoostUnits>().start_boost(boost_key);
                              core.set_bit(boosting_chapter, 3, true);
                            }});
    case 3:
      game.SCENES.hide(Scene::BOOST_UNITS);
      // The button shows once the town has drawn the barracks with its recruits ready.
      waits_.after(500, [this, &core] {
        // Asked once here instead of being left to the step, which would wait for its control
        // without end when there are no recruits to collect.
        if (!game.SCENES.control_bounds(Scene::TOWN, "build_6_collect")) {
          core.set_bit(boosting_chapter, 4, true);
          return check_events();
        }
        show_step({.title = text(28),
                   .slot = barracks_slot,
                   .target = [this] { return centre_of(game.SCENES.control_bounds(Scene::TOWN, "build_6_collect")); },
                   .capture = {0.00085, 0.00085},
                   .event =
                       [this, &core] {
                         game.libTOWN.collect_build(barracks_slot);
                         core.set_bit(boosting_chapter, 4, true);
                       }});
      });
      return;
    default: core.set_bit(boosting_chapter, TutorialCore::done, true); return check_events();
  }
}

// Experience of 6 answers yes at once, while 5 still leaves it to the armies. One army in
// `DEFENSE` among the first three is enough for a no, and an empty list gives yes.
bool TownTutorial::knows_the_parade() const {
  if (game.CONFIG.user_info.profile.exp > most_experience) return true;
  const auto& armies = game.CONFIG.arms.list;
  // Armies after the third are not looked at, and the size is tested as well because there may be
  // fewer.
  for (std::size_t n = 0; n < armies.size() && n < 3; ++n)
    if (armies[n].state == ArmyState::DEFENSE) return false;
  return true;
}

// Safe to repeat while the window is up or opening, which the parade's digits rely on, as they
// call it whenever they are shown. After three seconds without a window another call may try
// again.
void TownTutorial::open_parade() {
  if (game.SCENES.is_showed(Scene::EXCHANGE_UNITS) || opening_parade_) return;
  opening_parade_ = true;
  scope.after(3000, [this] { opening_parade_ = false; });
  game.libTOWN.event_parade();
}

// Digit 0 points at the parade in the town, 1 to 4 explain the window, 5 shows the drag, 6 leaves
// the player to do it, and 7 and 8 deal with the box of counts.
void TownTutorial::step_19(int digit) {
  if (!town_shown()) return;
  auto& core = game.coreTUTORIAL;
  // Tested at every digit, so a player who passes the limit, or has no army at home any more,
  // leaves the chapter in the middle.
  if (knows_the_parade()) {
    core.set_bit(parade_chapter, TutorialCore::done, true);
    return check_events();
  }
  // Digit 0 is left out because its ring points at the town, which the window would cover.
  if (digit >= 1 && digit <= 5) open_parade();
  auto& exchange = game.SCENES.get<svcExchangeUnits>();
  const auto next = [&core](int digit_after) {
    return [&core, digit_after] { core.set_bit(parade_chapter, digit_after); };
  };
  const Size panel_hole{0.003, 0.002};
  const auto in_exchange = [this](const char* name) {
    return [this, name] { return centre_of(game.SCENES.control_bounds(Scene::EXCHANGE_UNITS, name)); };
  };
  // The soldiers that the parade holds are the first card of its list, which the player is to pick up; the hand comes
  // from the side, clear of the window's title above and of their count below.
  const Locate soldiers = [this] { return soldiers_on_parade(); };

  switch (digit) {
    case 0:
      return show_step({.title = text(29),
                        .target = [this] { return centre_of(game.SCENES.control_bounds(Scene::TOWN, "parade")); },
                        .capture = {0.0009, 0.0009},
                        .pos_up = true,
                        .event = next(1)});
    case 1:
      return show_step({.title = text(30),
                        .target = soldiers,
                        .capture = panel_hole,
                        .hand_beside = true,
                        .delay = 1000,
                        .event = next(2)});
    case 2:
      // On the armies' tabs, with the hand below them, over the army's empty room.
      return show_step({.title = text(31),
                        .target = in_exchange("army2"),
                        .rotation = 180,
                        .capture = panel_hole,
                        .arrow_down = true,
                        .delay = 1000,
                        .event = next(3)});
    case 3:
      return show_step({.title = text(32),
                        // On the bar's filled start, clear of the figures in its middle.
                        .target = [&exchange]() -> std::optional<Point> {
                          const auto bar = seen(exchange.GUI.capt_toolbar);
                          if (!bar) return std::nullopt;
                          // A bar that starts at 100 and is 300 wide puts the point at 136.
                          return Point{bar->left + bar->width() * 0.12, bar->center().y};
                        },
                        .capture = {0.003, 0.0005},
                        .pos_up = true,
                        // Over the parade's list, below the window's title and its close button.
                        .box_top = [this]() -> std::optional<double> {
                          const auto list = game.SCENES.control_bounds(Scene::EXCHANGE_UNITS, "parade_list");
                          if (!list) return std::nullopt;
                          return list->top;
                        },
                        .event = next(4)});
    case 4:
      return show_step({.title = text(33),
                        .target = soldiers,
                        .capture = panel_hole,
                        .hand_beside = true,
                        .delay = 1000,
                        .event = next(5)});
    case 5: {
      // The drag, shown down the middle of the screen from the window's top, above the parade's soldiers, into the
      // army: the ring and the hand go down together and back, for ever, until the ring is touched.
      const Point from{_W * 0.5, SAFE_Y + _H * 0.1};
      // Both movements share their time, delay and way back, which keeps the hand and the ring
      // together. On a screen 1000 high with `SAFE_Y` at 0 they start from 100 and end at 600 and
      // 720; the ends differ because the hand's picture stands above its point.
      const auto down_to = [this](double share) {
        return TutorialAnim{.time = 3000, .x = _W * 0.5, .y = SAFE_Y + _H * share, .delay = 300, .reflect = true};
      };
      return show_step({.title = text(34),
                        .target = [from] { return std::optional(from); },
                        .target_anim = down_to(0.6),
                        .capture = {0.004, 0.005},
                        .fire_anim = down_to(0.72),
                        .event = next(6)});
    }
    case 6:
      // The player drags a unit alone, with nothing of the lesson in the way; only the way out stays shut.
      exchange.order_click.release(locks_);
      // The box of counts coming up is the sign that the drag has succeeded. There is no ring here
      // to move the progress on, so the poll does it.
      waits_.every(100, [this, &core] {
        if (!game.SCENES.is_showed(Scene::MSG_EXCHANGE)) return;
        waits_.restart();
        core.set_bit(parade_chapter, 7);
        // With no overlay on screen there is nothing to take down, and the chapter goes on
        // directly. Otherwise the next step waits for the overlay to go.
        if (!core.showed) return check_events();
        core.hide({[this] { check_events(); }});
      });
      return;
    case 7:
      // After digit 6 the box is normally up already; a chapter that resumes here has to bring it
      // back itself.
      if (!game.SCENES.is_showed(Scene::MSG_EXCHANGE)) game.SCENES.show<svcMsgExchange>();
      return show_step({.title = text(35),
                        .target = [this] { return centre_of(seen(game.SCENES.get<svcMsgExchange>().GUI.bg)); },
                        // From below, clear of the steps of the counts that the words speak of.
                        .rotation = 180,
                        .capture = {0.0025, 0.002},
                        .arrow_down = true,
                        .event = next(8)});
    case 8:
      if (!game.SCENES.is_showed(Scene::MSG_EXCHANGE)) game.SCENES.show<svcMsgExchange>();
      return show_step({.title = text(36),
                        .target = [this] { return centre_of(seen(game.SCENES.get<svcMsgExchange>().GUI.accept)); },
                        // From below, clear of the counts that the words speak of.
                        .rotation = 180,
                        .capture = {0.0012, 0.0006},
                        .arrow_down = true,
                        .event =
                            [this, &core] {
                              // Accepted while the box is still up, then closed. The parade window
                              // behind it stays open for the closing chapter.
                              game.SCENES.get<svcMsgExchange>().accept();
                              game.SCENES.hide(Scene::MSG_EXCHANGE);
                              core.set_bit(parade_chapter, TutorialCore::done, true);
                            }});
    default: core.set_bit(parade_chapter, TutorialCore::done, true); return check_events();
  }
}

// Gives nothing while neither the card nor the window's form can be seen, and the step then waits.
std::optional<Point> TownTutorial::soldiers_on_parade() const {
  const auto& exchange = game.SCENES.get<svcExchangeUnits>();
  if (const auto card = seen(exchange.GUI.first_on_parade)) return card->center();
  // An empty parade: its part of the window, above the armies.
  const auto form = seen(exchange.GUI.form);
  if (!form) return std::nullopt;
  // A third of the height above the middle: a form centred at 500 and 600 high gives 302.
  return form->center() - Point{0, form->height() * 0.33};
}

// Points at the close button of the parade window, closes it and ends the town's last chapter
// here. Digits other than 0 just mark it done.
void TownTutorial::step_20(int digit) {
  auto& core = game.coreTUTORIAL;
  // Sends a player who was spared the parade straight to the default case, since there is no
  // parade window to teach the closing of.
  if (knows_the_parade()) digit = 2;
  switch (digit) {
    case 0:
      // The town is needed for opening the window, not for the step itself, which is shown either
      // way and waits for the close button.
      if (town_shown()) open_parade();
      return show_step({.title = text(37),
                        .target = [this] { return centre_of(seen(game.SCENES.get<svcExchangeUnits>().GUI.close)); },
                        .rotation = 180,
                        .capture = {0.0007, 0.0007},
                        .arrow_down = true,
                        .delay = 1000,
                        .event =
                            [this, &core] {
                              game.SCENES.hide(Scene::EXCHANGE_UNITS);
                              core.set_bit(closing_chapter, 2);
                            }});
    default: core.set_bit(closing_chapter, TutorialCore::done, true); return check_events();
  }
}

}  // namespace brisolt
