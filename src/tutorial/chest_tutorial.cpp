#include "tutorial/chest_tutorial.h"

#include <algorithm>

#include "core/game.h"
#include "core/lib_navigation.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "economy/rewards/svc_gift.h"
#include "economy/rewards/svc_gift_level.h"
#include "economy/svc_chest_break.h"
#include "economy/svc_items.h"
#include "engine/scene/image.h"
#include "engine/scene/sprite.h"
#include "panels/svc_down_panel.h"
#include "tutorial/tutorial_core.h"

namespace brisolt {
namespace {

constexpr int chest_chapter = 10;
/// The map's last chapter: this one waits for it, as both teach on the same overlay.
constexpr int last_map_chapter = 32;
constexpr int chests[] = {70, 71, 72};
/// How often a step waiting for a card to go looks again.
constexpr Millis look_again = 100;

bool is_chest(int id) { return std::ranges::find(chests, id) != std::end(chests); }

/// A card of a gift or a level, or a message box that the chest screen does not cover, would lie under the darkness,
/// out of reach. A box under the chest is not in the way: the chest screen sees to it as the player leaves.
bool in_the_way(const Game& game) {
  if (game.GIFT_LEVEL.showed() || game.GIFT.showed()) return true;
  if (!game.SCENES.is_showed(Scene::MSG)) return false;
  const auto& open = game.SCENES.get_list();
  const auto chest = std::ranges::find(open, Scene::CHEST_BREAK);
  return chest == open.end() || std::ranges::find(open, Scene::MSG) > chest;
}

}  // namespace

void ChestTutorial::check_events() {
  // A call from inside a step's action, such as the chest screen's opening, waits for the overlay to go.
  if (acting_) return;
  scope.restart();
  auto& core = game.coreTUTORIAL;
  if (!game.CONFIG.itutorial) return;
  // The map's chapters come first: the chapter waits for their end, holding nothing meanwhile.
  if (core.get_bit(last_map_chapter) < TutorialCore::done) return void(scope.after(1000, [this] { check_events(); }));
  const int digit = core.get_bit(chest_chapter);
  if (digit < TutorialCore::done) return step_10(digit);
  // Done, also when the chest screen closed in the middle: a step of ours that is still up goes.
  if (shown_) core.hide();
  shown_ = false;
}

void ChestTutorial::clear() {
  scope.restart();
  acting_ = false;
  shown_ = false;
}

void ChestTutorial::check_work() {
  game.SCENES.get<svcChestBreak>().order_click.hold(scope);
  game.SCENES.get<svcChestBreak>().order_back.hold(scope);
  game.navigation.order_back.hold(scope);
}

void ChestTutorial::show_step(const Step& step) {
  check_work();
  // The step gives way to a card or a box that comes up while it is shown, and comes back once it has gone.
  const auto give_way = [this] {
    acting_ = true;
    game.coreTUTORIAL.hide({[this] {
      acting_ = false;
      shown_ = false;
      check_events();
    }});
  };
  scope.every(look_again, [this, give_way] {
    if (in_the_way(game) && !acting_ && game.coreTUTORIAL.showed) give_way();
  });
  shown_ = true;
  auto& core = game.coreTUTORIAL;
  core.check_open_box({.pos = step.up ? TutorialBox::Side::up : TutorialBox::Side::down});
  core.write_text(step.title);
  core.create_capture_zone({.x = centerX + step.capture.x,
                            .y = centerY + step.capture.y,
                            .xScale = step.xScale.value_or(_H * 0.0012),
                            .yScale = step.yScale.value_or(_H * 0.0012)});
  core.create_fire_zone(
      {{.x = step.fire.x, .y = step.fire.y, .xScale = _H * 0.0006, .yScale = _H * 0.0006, .delay = 500},
       {},
       [this, give_way, next = step.next, event = step.event] {
         // A touch that beats the look for what came up does nothing but give way: the chest is not opened over it.
         if (in_the_way(game)) {
           if (!acting_) give_way();
           return;
         }
         acting_ = true;
         if (event) event();
         game.coreTUTORIAL.set_bit(chest_chapter, next, next == TutorialCore::done);
         game.coreTUTORIAL.hide({[this] {
           acting_ = false;
           shown_ = false;
           check_events();
         }});
       },
       {}});
  core.create_arrow(
      {{.x = step.target.x, .y = step.target.y, .xScale = _H * 0.00052, .yScale = _H * 0.00052, .delay = 500},
       {},
       step.rotation,
       step.arrow_down});
}

void ChestTutorial::step_10(int digit) {
  auto& core = game.coreTUTORIAL;
  const auto text = [this](int step) { return game.TEXTS("itutorial.dlg_chest_open_step_" + std::to_string(step)); };
  auto& chest = game.SCENES.get<svcChestBreak>();
  const bool in_chest = game.SCENES.is_showed(Scene::CHEST_BREAK);
  const auto pin_at = [&chest](const svcChestBreak::Tap& tap) {
    return chest.pin(tap.k, tap.i)->screen_bounds().center();
  };

  // A step waits for what lies in its way: step 3 would open the items over it, and the chest over them.
  if (digit >= 2 && digit != 5 && in_the_way(game)) {
    check_work();
    return void(scope.after(look_again, [this] { check_events(); }));
  }

  switch (digit) {
    case 0: core.set_bit(chest_chapter, 1); return check_events();
    case 1:
      scope.every(1000, [this] {
        const auto& owned = game.CONFIG.items.items;
        if (game.coreTUTORIAL.get_bit(chest_chapter) != 1) return scope.restart();
        if (!std::ranges::any_of(chests, [&](int id) { return owned.count(id) > 0; })) return;
        game.coreTUTORIAL.set_bit(chest_chapter, 2);
        check_events();
      });
      return;
    case 2: {
      if (!game.SCENES.is_showed(Scene::DOWN_PANEL)) return;
      const Point at = game.SCENES.get<svcDownPanel>().gui_btn.items->screen_bounds().center();
      return show_step({.title = text(1),
                        .target = {at.x, at.y - _H * 0.13},
                        .fire = at,
                        .capture = {0, _H * 0.47},
                        .xScale = _H * 0.001,
                        .next = 3});
    }
    case 3: {
      auto& items = game.SCENES.get<svcItems>();
      if (!game.SCENES.is_showed(Scene::ITEMS)) game.SCENES.show<svcItems>({});
      if (!game.SCENES.is_showed(Scene::ITEMS)) return;
      items.order_click.hold(scope);
      const auto& icons = items.list[ItemTab::items].icon;
      const auto found = std::ranges::find_if(icons, [](const svcItems::Entry& entry) { return is_chest(entry.id); });
      // No chest to show, though one was counted: the chapter waits for the next one.
      if (found == icons.end()) {
        game.SCENES.hide(Scene::ITEMS);
        core.set_bit(chest_chapter, 1);
        return check_events();
      }
      items.sel_item(ItemTab::items, found->id);
      const Point at = items.GUI.btn_active->screen_bounds().center();
      return show_step({.title = text(2),
                        .target = {at.x, at.y - _H * 0.13},
                        .fire = at,
                        .capture = {0, _H * 0.47},
                        .xScale = _H * 0.004,
                        .yScale = _H * 0.004,
                        .next = 4,
                        .event = [this] { game.SCENES.get<svcItems>().activation(); }});
    }
    case 4: {
      if (!in_chest) return;
      // The middle pin of the bottom row, where the words send the pick in.
      const Point at = pin_at({.k = 5, .i = 3});
      return show_step({.title = text(3),
                        .target = {at.x, at.y - _H * 0.14},
                        .fire = at,
                        .capture = {0, _H * 0.38},
                        .xScale = _H * 0.004,
                        .next = 5});
    }
    case 5:
      if (!in_chest) return;
      // The player picks alone; only the ways out stay shut.
      chest.order_back.hold(scope);
      game.navigation.order_back.hold(scope);
      scope.every(100, [this] {
        const auto& log = game.SCENES.get<svcChestBreak>().log;
        if (game.coreTUTORIAL.get_bit(chest_chapter) != 5) return scope.restart();
        if (log.empty() || !log.back().is_block) return;
        game.coreTUTORIAL.set_bit(chest_chapter, 6);
        check_events();
      });
      return;
    case 6:
    case 8: {
      if (!in_chest) return;
      const std::size_t back = digit == 6 ? 1 : 2;
      // A board reopened with a shorter record of taps has nothing to show there: the chapter is over.
      if (chest.log.size() < back) {
        core.set_bit(chest_chapter, TutorialCore::done, true);
        return check_events();
      }
      const Point at = pin_at(chest.log[chest.log.size() - back]);
      return show_step({.title = text(digit == 6 ? 4 : 6),
                        .target = {at.x, at.y - _H * 0.13},
                        .fire = at,
                        .capture = {0, _H * 0.1},
                        .xScale = _H * 0.004,
                        .yScale = _H * 0.004,
                        .next = digit + 1});
    }
    case 7:
      if (!in_chest) return;
      return show_step({.title = text(5),
                        .up = false,
                        // The hand below the gauge, pointing up at it, and clear of it.
                        .target = {SAFE_X + _W * 0.88, SAFE_Y + _H * 0.035},
                        .rotation = 180,
                        .arrow_down = true,
                        .fire = {SAFE_X + _W * 0.88, SAFE_Y + _H * 0.035},
                        .capture = {_W * 0.35, -_H * 0.5},
                        .next = 8});
    default: return;
  }
}

}  // namespace brisolt
