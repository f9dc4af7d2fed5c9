/*
 * Runs the tutorial's map chapters as small state machines, one progress digit per chapter.
 * check_events() picks the first unfinished chapter and passes its digit to step_30, step_31 or
 * step_32, which check the screen on top and draw words or a ring, mostly after a wait through
 * later(). The step's action then writes the next digit, usually through advance(), which looks
 * again at once. Drawn and awaited steps are remembered by number, so repeated looks neither
 * redraw a step nor restart its wait. Digits without a step here stand until something else moves
 * them.
 */
#include "tutorial/map_tutorial.h"

#include <algorithm>

#include "account/lib_attribution_analytics.h"
#include "core/game.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/state/config.h"
#include "core/svc_loader.h"
#include "data/animations/animations.h"
#include "data/texts.h"
#include "economy/rewards/svc_gift.h"
#include "economy/rewards/svc_gift_level.h"
#include "economy/rewards/svc_promocode.h"
#include "economy/svc_items.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/shapes.h"
#include "engine/scene/sprite.h"
#include "engine/scene/text.h"
#include "engine/widgets/scroll_view.h"
#include "military/svc_info_armies.h"
#include "panels/svc_down_panel.h"
#include "town/view/svc_town.h"
#include "tutorial/map_lessons.h"
#include "tutorial/tutorial_core.h"
#include "ui/boxes/svc_message.h"
#include "ui/kit/svc_animation.h"
#include "ui/kit/toast.h"
#include "ui/svc_sound.h"
#include "world/view/svc_world.h"

namespace brisolt {
namespace {

// Both ends count: chapters 11 to 20 must all be done before a map chapter starts.
constexpr int first_town_chapter = 11;
constexpr int last_town_chapter = 20;
constexpr int closing_chapter = 32;
constexpr int fight_item = 12;
constexpr int march_item = 301;
constexpr Millis wait_time = 500;
/// How long words stand before a touch passes them.
constexpr Millis wait_for_touch = 3000;
constexpr double touch_through = 0.005;
/// The ring's circle, as a share of its picture's half side.
constexpr double drawn_circle = 0.8;

// An empty handle gives no point, and show_step() then draws the words without a ring.
std::optional<Point> centre_of(const Handle<>& node) {
  if (!node) return std::nullopt;
  return node->screen_bounds().center();
}

}  // namespace

MapTutorial::MapTutorial(Game& owner)
    : Component(owner),
      waits_(owner.engine.scheduler),
      catcher_scope_(owner.engine.scheduler),
      offer_(owner.engine.scheduler) {}

double MapTutorial::ring_scale() const { return _H * 0.0006; }

// Zero when the animation is not found. With _H at 1000 the scale is 0.6, so a picture 200 high
// gives a side of 120.
double MapTutorial::ring_side() const {
  const Animation* circle = find_animation("tutorial_circle");
  return circle ? circle->height * ring_scale() : 0;
}

std::string MapTutorial::text(int number) const {
  return game.TEXTS("itutorial.tutorial_fight_" + std::to_string(number));
}

std::optional<Scene> MapTutorial::top() const { return game.SCENES.top(); }

// The two step numbers must go back to 0 together with the waits: a waiting_for_ left at 301 would
// make step_30 return early, believing that its dropped wait still runs.
void MapTutorial::clear() {
  waits_.restart();
  catcher_scope_.restart();
  drawn_ = 0;
  offer_.restart();
  waiting_for_ = 0;
  back_ring_ = {};
}

void MapTutorial::check_events() {
  auto& core = game.coreTUTORIAL;
  if (!game.CONFIG.itutorial) return;
  // The town's chapters come first, every one of them.
  for (int town = first_town_chapter; town <= last_town_chapter; ++town)
    if (core.get_bit(town) < TutorialCore::done) return;
  // The order of this list is the order of the chapters. With the monster lesson done and the army
  // lesson at 3, step_31(3) runs and the closing chapter is not looked at.
  for (const int position : {monster_lesson, army_lesson, closing_chapter}) {
    const int digit = core.get_bit(position);
    if (digit >= TutorialCore::done) continue;
    if (position == monster_lesson) return step_30(digit);
    if (position == army_lesson) return step_31(digit);
    return step_32(digit);
  }
}

// Resetting drawn_ lets the same step be drawn again when its screen comes back, since the digit
// has not changed. A wait running in waits_ is left alone, so a draw that needs a certain screen
// has to test for it again.
void MapTutorial::hide_overlay() {
  drawn_ = 0;
  catcher_scope_.restart();
  game.coreTUTORIAL.GUI.catcher->remove();
  game.coreTUTORIAL.hide();
}

// The look that follows runs inside this call. Whatever the next step tests, such as the screen on
// top, should therefore be in place before the digit is written.
void MapTutorial::advance(int position, int digit, bool push) {
  game.coreTUTORIAL.set_bit(position, digit, push);
  check_events();
}

void MapTutorial::later(int step, Action draw, bool while_none_is_up) {
  // A repeated call for the same step leaves its wait running. Restarting it each time would let
  // frequent looks put the drawing off again and again. A call for another step replaces the wait,
  // as there is one at a time.
  if (waiting_for_ == step || (drawn_ == step && game.coreTUTORIAL.GR)) return;
  waits_.restart();
  waiting_for_ = step;
  waits_.after(wait_time, [this, step, draw = std::move(draw), while_none_is_up] {
    // Cleared before anything else, so that the look booked below can start a new wait for this
    // same step instead of being turned away by the test at the top.
    waiting_for_ = 0;
    // While another step still fades out, the chapters look again a moment later, and nothing waits for ever.
    if (while_none_is_up && game.coreTUTORIAL.GR) {
      // Each further try costs two waits: 500 ms until the look, then another 500 ms that later()
      // books anew.
      waits_.after(wait_time, [this] { check_events(); });
      return;
    }
    drawn_ = step;
    call(draw);
  });
}

void MapTutorial::show_step(const Step& step) {
  auto& core = game.coreTUTORIAL;
  core.check_open_box({.pos = step.words_below ? TutorialBox::Side::down : TutorialBox::Side::up,
                       .top = step.words_top,
                       .noskip = false});
  core.write_text(step.title);
  // The box has to be opened first even for a bare ring, as these are its parts that get hidden
  // here.
  if (step.no_hide_dialog) {
    core.GUI.bg->set_visible(false);
    core.GUI.scroll->set_visible(false);
    core.GUI.skip->set_visible(false);
  }
  if (!step.target) return;
  const double ring = ring_scale();
  // The event runs first and the overlay is hidden after it, so a ring's event need not hide
  // anything itself. The look passed to hide() picks up the digit that the event wrote. The event
  // is copied because the callback outlives the Step it came from.
  core.create_fire_zone({{.x = step.target->x, .y = step.target->y, .xScale = ring, .yScale = ring, .delay = 500},
                         {},
                         [this, event = step.event] {
                           call(event);
                           game.coreTUTORIAL.hide({[this] { check_events(); }});
                         },
                         {}});
}

void MapTutorial::text_step(const std::string& title, Scene screen, Action advance, Millis delay, bool passes_on) {
  // Over the army's information the words go below, clear of its figures at the top, which they speak of.
  show_step({.title = title, .words_below = screen == Scene::INFO_ARMIES});
  auto& core = game.coreTUTORIAL;
  // The catcher lies over the words' box, and takes no touch until it is armed: then it takes every touch, those on
  // the box too, whose own tap never passes a step of the map.
  Handle<Rect>& catcher = core.GUI.catcher;
  // The previous step's catcher goes first: the handle is about to be overwritten, and the old
  // rectangle could not be reached through it afterwards.
  catcher->remove();
  catcher = core.GR->add_rect({FULL_W, FULL_H}, {.fill = white},
                              {.x = FULL_W / 2, .y = FULL_H / 2, .alpha = touch_through, .name = "tutorial_catcher"});
  catcher->set_hit_testable(false);
  core.check_layer();
  // Drops the arming of an earlier step. Its callback reads the catcher afresh, so a leftover 3000
  // ms wait could arm a catcher meant for 4500 ms too early, and with the earlier step's action.
  catcher_scope_.restart();
  catcher_scope_.after(delay, [this, screen, passes_on, advance = std::move(advance)] {
    const Handle<Rect>& armed = game.coreTUTORIAL.GUI.catcher;
    // If the overlay was hidden or another screen came up during the delay, the catcher stays
    // unarmed and takes no touches.
    if (!armed || !on_top(screen)) return;
    armed->set_hit_testable(true);
    armed->on_touch([this, advance, passes_on](const Touch& touch) {
      // A card of a level or a gift that came meanwhile is taken first, by its own button.
      if (game.GIFT_LEVEL.showed() || game.GIFT.showed()) return false;
      // A touch that goes on to the screen below is had by it from its beginning, and passes the words at once.
      if (touch.phase == (passes_on ? TouchPhase::began : TouchPhase::ended)) call(advance);
      return !passes_on;
    });
  });
}

// The fights.

void MapTutorial::ask_for_opponents(Action then) {
  // A copy, so that the option added to the body does not stay in the shared request.
  Request request = game.cgi.resp_nps;
  request.body["option"] = 1;
  game.api.cgi_perform(request, [this, then = std::move(then)](const Reply& reply) {
    // A failed connection and a refusal by the server show different messages. In both cases
    // `then` does not run, so the chapter's digit stays where it was.
    if (!reply.ok()) return toast_error(game, "connect");
    if (!reply.succeeded()) return toast_error(game, "error_fight_tutorial");
    call(then);
  });
}

void MapTutorial::open_items() {
  auto& loader = game.SCENES.get<svcLoader>();
  loader.mini_load_show();
  game.api.cgi_perform(game.cgi.users.get_inventory, [this, &loader](const Reply& reply) {
    // Hidden before the reply is judged, so that a failure does not leave the loader standing.
    loader.mini_load_hide();
    if (!reply.succeeded()) return toast_failure(game, reply);
    if (reply.json["items"]) game.CONFIG.items.update(reply.json["items"]);
    game.DATA.save();
    // The screen is shown before digit 7 is written, because the look inside advance() tests that
    // the items screen is showing and would otherwise just hide the overlay.
    game.SCENES.show<svcItems>();
    advance(monster_lesson, 7, false);
  });
}

// This ring is a child of the items screen and not of the tutorial's overlay, so hide_overlay()
// does not take it away. It is drawn once the chapter is already done, and nothing happens if the
// screen or its back button is not there.
void MapTutorial::ring_the_way_back() {
  auto& items = game.SCENES.get<svcItems>();
  const auto back = game.SCENES.control_bounds(Scene::ITEMS, "back");
  if (!back || !items.GR) return;
  back_ring_->remove();
  // The ring sits a little off the button's centre and grows with it: a button 100 wide and 50
  // high gives an offset of 20 by 10 and a scale of 1.
  const double width = back->width();
  const Point at = back->center() + Point{width * 0.2, back->height() * 0.2};
  back_ring_ = game.libANIMATION.play(
      items.GR, "tutorial_circle", {.x = at.x, .y = at.y, .scale = Scale(width * 0.01), .name = "tutorial_back_ring"});
  back_ring_->set_hit_testable(true);
  back_ring_->on_touch([this](const Touch& touch) {
    // The other phases are consumed too, so the press does not reach what lies under the ring; the
    // screen closes when the touch ends.
    if (touch.phase != TouchPhase::ended) return true;
    back_ring_->remove();
    back_ring_ = {};
    game.SCENES.hide(Scene::ITEMS);
    return true;
  });
}

void MapTutorial::step_30(int digit) {
  auto& core = game.coreTUTORIAL;
  auto& panel = game.SCENES.get<svcDownPanel>();
  // Steps are numbered 300 plus the digit. Digits 2 and 4 have no case: they stand for the time
  // between two steps and fall to the default.
  switch (digit) {
    case 0:
      if (!on_top(Scene::TOWN)) return hide_overlay();
      // This step is drawn without a wait, so it needs its own guard against being drawn twice
      // while it shows.
      if (drawn_ == 300 && core.showed) return;
      drawn_ = 300;
      return show_step({.title = text(1), .target = centre_of(panel.gui_btn.map), .event = [this] {
                          // The town stays open until the server has agreed. It is then hidden and
                          // the panel switched before digit 1 is written, since step 301 wants the
                          // world on top.
                          ask_for_opponents([this] {
                            game.SCENES.hide(Scene::TOWN);
                            game.SCENES.get<svcDownPanel>().check_pannel(svcDownPanel::Mode::map);
                            advance(monster_lesson, 1, false);
                          });
                        }});
    case 1: {
      if (!on_top(Scene::WORLD)) return hide_overlay();
      // The same guard as in later(), written out because this step polls and must not repeat the
      // zoom below on each look.
      if (waiting_for_ == 301 || (drawn_ == 301 && core.GR)) return;
      auto& world = game.SCENES.get<svcWorld>();
      const Point centre = world.global_pos();
      // Jumps close in on the current centre; once the words are up, the view draws back from the
      // same point over one second.
      world.teleport({.x = centre.x, .y = centre.y, .zoom = world.max_scale_coef(), .is_refresh = true});
      waits_.restart();
      waiting_for_ = 301;
      // Tries every 500 ms until the previous overlay is gone, then stops itself through the
      // restart. If the world is no longer on top by then, waiting_for_ is already 0, so a later
      // look can begin the step again.
      waits_.every(wait_time, [this, centre] {
        if (game.coreTUTORIAL.GR) return;
        waits_.restart();
        waiting_for_ = 0;
        if (!on_top(Scene::WORLD)) return;
        drawn_ = 301;
        text_step(
            text(2), Scene::WORLD,
            [this] {
              hide_overlay();
              game.coreTUTORIAL.set_bit(monster_lesson, 2);
            },
            4500, true);
        auto& view = game.SCENES.get<svcWorld>();
        view.teleport(
            {.x = centre.x, .y = centre.y, .move_time = 1000, .zoom = view.min_scale_coef(), .is_refresh = true});
        // Timed to the end of the 1000 ms zoom. The words cannot be passed before 4500 ms, so both
        // are over by then.
        waits_.after(1000, [this] { game.sound.play({.file = "map/battle_music.mp3", .channel = Channel::sound}); });
      });
      return;
    }
    case 3:
      if (!on_top(Scene::WORLD)) return hide_overlay();
      return later(303, [this] {
        text_step(text(3), Scene::WORLD, [this] {
          // The words stay up while the request runs. They go, and digit 4 is written, once it
          // succeeds; after a failure another touch can ask again.
          ask_for_opponents([this] {
            hide_overlay();
            game.coreTUTORIAL.set_bit(monster_lesson, 4);
          });
        });
      });
    case 5:
      if (!on_top(Scene::WORLD)) return hide_overlay();
      return later(305, [this] {
        text_step(text(4), Scene::WORLD, [this] {
          hide_overlay();
          advance(monster_lesson, 6, true);
        });
      });
    case 6:
      // The items button belongs to the bottom panel, which serves the town as well as the map, so
      // either screen will do.
      if (!on_top(Scene::WORLD) && !on_top(Scene::TOWN)) return hide_overlay();
      return later(306, [this] {
        show_step({.title = text(5),
                   .target = centre_of(game.SCENES.get<svcDownPanel>().gui_btn.items),
                   .event = [this] { open_items(); }});
      });
    case 7:
    case 8: {
      auto& items = game.SCENES.get<svcItems>();
      // Looser than on_top(): another screen may lie over the items, but the items tab has to be
      // the selected one.
      const auto in_items = [this, &items] {
        return game.SCENES.is_showed(Scene::ITEMS) && items.select_tab == ItemTab::items;
      };
      const auto chosen = [&items] { return items.get_select() && items.get_select()->id == fight_item; };
      // Digit 8 also needs the fight item to be the chosen one. When the player picks another, the
      // overlay goes but the digit stays, so choosing the item again can bring the step back at
      // the next look.
      if (!in_items() || (digit == 8 && !chosen())) return hide_overlay();
      return later(
          300 + digit,
          [this, digit, in_items, &items] {
            // Tested again because the player may have left the screen or changed the tab during
            // the half second.
            if (!in_items()) return hide_overlay();
            const auto& icons = items.list[ItemTab::items].icon;
            const auto found = std::ranges::find_if(icons, [](const auto& icon) { return icon.id == fight_item; });
            // Without the item there is nothing to activate, so the words close the chapter at
            // once and digit 8 is skipped.
            if (digit == 7 && found == icons.end()) {
              return text_step(text(7), Scene::ITEMS, [this] {
                game.SCENES.get<svcDownPanel>().refresh_active_task();
                hide_overlay();
                advance(monster_lesson, TutorialCore::done, true);
                ring_the_way_back();
              });
            }
            if (found == icons.end()) return;
            if (digit == 7) {
              // Below, over the chosen item's description, and not over the items' header with its way back.
              return show_step({.title = text(6),
                                .target = centre_of(found->icon),
                                .event =
                                    [this] {
                                      // The digit is written before the item is selected. If the
                                      // item is not chosen yet, the look inside advance() merely
                                      // hides the overlay, and step 308 starts from a later look
                                      // that finds it chosen.
                                      advance(monster_lesson, 8, false);
                                      game.SCENES.get<svcItems>().sel_item(ItemTab::items, fight_item);
                                    },
                                .words_below = true});
            }
            // Below the way back, which the words speak of too.
            const auto back = game.SCENES.control_bounds(Scene::ITEMS, "back");
            show_step({.title = text(8),
                       .target = centre_of(items.GUI.btn_active),
                       .event =
                           [this] {
                             game.SCENES.get<svcItems>().activation();
                             game.SCENES.get<svcDownPanel>().refresh_active_task();
                             advance(monster_lesson, TutorialCore::done, true);
                             // Comes after advance(), whose look already moves on to the army
                             // lesson and may hide the overlay; the ring on the items screen is
                             // not affected by that.
                             ring_the_way_back();
                           },
                       .words_top = back ? std::optional(back->bottom + _H * 0.01) : std::nullopt});
          },
          false);
    }
    default: return;  // The fights themselves move the chapter on.
  }
}

// The army.

void MapTutorial::step_31(int digit) {
  auto& info = game.SCENES.get<svcInfoArmies>();
  // Digits 1 and 7 fall to the default. At these, army_hint() names what the player is to do with
  // the army, and a tap on its ring leads on to 2 and 8.
  switch (digit) {
    case 0:
      if (!on_top(Scene::WORLD)) return hide_overlay();
      return later(310, [this] {
        text_step(
            text(13), Scene::WORLD,
            [this] {
              hide_overlay();
              advance(army_lesson, 1, true);
            },
            wait_for_touch, true);
      });
    case 2:
      // Leaves the overlay as it is when another screen is on top, unlike the steps that call
      // hide_overlay() here.
      if (!on_top(Scene::INFO_ARMIES)) return;
      if (drawn_ == 312 && game.coreTUTORIAL.showed) return;
      drawn_ = 312;
      info.skip.hold(info.opening());
      // A ring without words: no_hide_dialog hides the parts of the box, so the title can stay at
      // its default.
      return show_step({.no_hide_dialog = true, .target = centre_of(info.GUI.backpack), .event = [this] {
                          game.SCENES.get<svcInfoArmies>().select_tab(ArmyInfoPanel::Tab::backpack);
                          advance(army_lesson, 3, false);
                        }});
    case 3:
    case 4:
      if (!on_top(Scene::INFO_ARMIES)) return hide_overlay();
      // Digit 3 becomes step 313 with text 14, digit 4 becomes step 314 with text 15, and the
      // second leads on to digit 5.
      return later(310 + digit, [this, digit] {
        text_step(text(digit == 3 ? 14 : 15), Scene::INFO_ARMIES, [this, digit] {
          hide_overlay();
          advance(army_lesson, digit + 1, false);
        });
      });
    case 5:
      if (!on_top(Scene::INFO_ARMIES)) return;
      return later(
          315,
          [this] {
            auto& panel = game.SCENES.get<svcInfoArmies>();
            if (!on_top(Scene::INFO_ARMIES) || !panel.GUI.main_background) return;
            const Bounds frame = panel.GUI.main_background->screen_bounds();
            // Just below the panel, but whole on the screen where the panel reaches down to the bottom panel.
            const double ring = ring_side() / 2;
            // For a frame centred at 400 and 500 high the ring's centre is at 700. For one centred
            // at 600 and 700 high it would be at 1020, so with SAFE_Y at 0, _H at 1000 and a half
            // side of 60 it is held at 940.
            const Point at{frame.center().x, std::min(frame.center().y + frame.height() * 0.6, SAFE_Y + _H - ring)};
            // The words stand right above the ring, over the list's lower end, so that the army's figures and tabs
            // stay in sight; where the panel's lower half has no room for them, at the top.
            const double words_top = at.y - ring * drawn_circle - _H * TutorialCore::box_share;
            show_step({.title = text(16),
                       .target = at,
                       .event =
                           [this] {
                             // The panel closes before digit 6 is written, because that step needs
                             // the world on top.
                             game.SCENES.hide(Scene::INFO_ARMIES);
                             advance(army_lesson, 6, true);
                           },
                       .words_top = words_top > frame.center().y ? std::optional(words_top) : std::nullopt});
          },
          false);
    case 6:
    case 8:
      if (!on_top(Scene::WORLD)) return hide_overlay();
      // At digit 6 the touch also reaches the map, where the player is to tap the army, and the
      // chapter goes to 7. At digit 8 the touch is kept back and the chapter ends.
      return later(310 + digit, [this, digit] {
        text_step(
            text(digit == 6 ? 9 : 10), Scene::WORLD,
            [this, digit] {
              hide_overlay();
              advance(army_lesson, digit == 6 ? 7 : TutorialCore::done, true);
            },
            wait_for_touch, digit == 6);
      });
    default: return;  // The army's ring leads on.
  }
}

// The way back.

void MapTutorial::step_32(int digit) {
  switch (digit) {
    case 0:
      if (!on_top(Scene::WORLD)) return hide_overlay();
      return later(320, [this] {
        text_step(text(11), Scene::WORLD, [this] {
          hide_overlay();
          const auto& owned = game.CONFIG.items.items;
          // The item is used if the player owns it and the reference knows it. The chapter moves
          // on in either case and does not wait for the outcome.
          if (owned.count(march_item) > 0) {
            if (const ItemRow* row = game.REFERENCE.items.get(march_item)) game.api.use_item(march_item, row->target);
          }
          advance(closing_chapter, 1, true);
        });
      });
    case 1:
      if (!on_top(Scene::WORLD)) return hide_overlay();
      return later(321, [this] {
        show_step(
            {.title = text(12), .target = centre_of(game.SCENES.get<svcDownPanel>().gui_btn.town), .event = [this] {
               // No digit is written in this event: the chapter stays at 1 until the player
               // answers the offer, and the finish is tracked before that answer.
               game.SCENES.get<svcDownPanel>().inTown();
               game.ATTRIBUTION.trackEvent("tutorial_finish");
               game.SCENES.get<svcDownPanel>().check_pannel(svcDownPanel::Mode::town);
               offer_promo_code();
             }});
      });
    // Reached with digit 2, which an answer to the offer writes; the look inside advance() comes
    // straight here and completes the chapter.
    default: return advance(closing_chapter, TutorialCore::done, true);
  }
}

void MapTutorial::offer_promo_code() {
  // A scope apart from waits_, so that steps restarting their waits do not cancel the offer. A
  // second call replaces the first poll, so two offers never run side by side.
  offer_.restart();
  offer_.every(1000, [this] {
    // Looks once a second until the town is showing and no other message is up, so the offer does
    // not push another box aside.
    if (!game.SCENES.get<svcTown>().showed() || game.SCENES.is_showed(Scene::MSG)) return;
    // Stops the poll before the message is shown; otherwise the offer would come again after the
    // box had closed.
    offer_.restart();
    const auto answer = [this](int line) { return game.TEXTS("army_msg.teleport", line); };
    // Shared by both answers, so yes and no alike finish the chapter. The buttons hold copies, as
    // this function has long returned when one is pressed.
    const auto answered = [this] { advance(closing_chapter, 2, true); };
    game.SCENES.show<svcMessage>({.title = game.TEXTS("itutorial.tutorial_promocode.title"),
                                  .text = game.TEXTS("itutorial.tutorial_promocode.txt_body"),
                                  .btn = {{"yes", answer(2),
                                           [this, answered] {
                                             answered();
                                             game.SCENES.show<svcPromocode>();
                                           }},
                                          {"no", answer(3), [this, answered] {
                                             answered();
                                             // The second message waits a second after the first
                                             // was answered. It uses the same scope, so clear()
                                             // drops it on a logout.
                                             offer_.after(1000, [this] {
                                               game.SCENES.show<svcMessage>(
                                                   {.title = game.TEXTS("itutorial.tutorial_promocode.title"),
                                                    .text = game.TEXTS("itutorial.tutorial_promocode.no_promocode"),
                                                    .btn = {{"yes", game.TEXTS("craft.ok")}}});
                                             });
                                           }}}});
  });
}

}  // namespace brisolt
