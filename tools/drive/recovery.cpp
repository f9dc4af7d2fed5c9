#include "drive/recovery.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/game.h"
#include "core/lib_add_load.h"
#include "core/lib_navigation.h"
#include "core/lib_scenes.h"
#include "core/svc_loader.h"
#include "data/texts.h"
#include "drive/client.h"
#include "drive/driver.h"
#include "drive/failure.h"
#include "drive/older_harness.h"
#include "drive/sight.h"
#include "economy/rewards/svc_gift.h"
#include "economy/rewards/svc_gift_level.h"
#include "economy/rules/lock_board.h"
#include "economy/svc_chest_break.h"
#include "economy/svc_info_purch.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/image.h"
#include "engine/scene/seen.h"
#include "engine/widgets/system_dialogs.h"
#include "panels/svc_down_panel.h"
#include "tutorial/tutorial_core.h"

namespace brisolt::drive {
namespace {

/// Long enough for the latest reply to come or time out, and for what follows from that.
constexpr Millis calming_time = 70'000;
constexpr int most_presses = 20;
/// The tutorial's position of the chest's lesson, and its first step that shows: before it, the lesson waits for a
/// chest and holds nothing.
constexpr int chest_chapter = 10;
constexpr int first_chest_step = 2;

void require(Client& player, bool condition, std::string_view fault) {
  if (condition) return;
  throw Failure("{}; screens: {}; texts: {}", fault, fmt::join(player.screens(), " "),
                fmt::join(player.texts(), " | "));
}

/// Once the pick has gone in, the chest's game ignores the back key, so that a slip of the thumb does not lose the
/// chest. A player leaves it by its own back button, and gives the chest up.
bool give_up_the_chest(Client& player) {
  Game& game = player.game();
  if (game.SCENES.top() != Scene::CHEST_BREAK || !game.SCENES.get<svcChestBreak>().is_exit) return false;
  const auto button = game.SCENES.control_bounds(Scene::CHEST_BREAK, "back");
  if (!button) return false;
  player.tap(button->center());
  if (game.SCENES.top() == Scene::MSG) player.tap_text(game.TEXTS.list("gui.chest_break_exit").at(2));
  return true;
}

/// The town's lessons keep every other control locked, but not their skip button, the way out of them.
void skip_the_lessons(Client& player) {
  Game& game = player.game();
  if (!game.coreTUTORIAL.GR_BTN) return;
  // The button stays out of sight for a moment after the castle's gift has been taken.
  for (int waited = 0; waited < 5000 && game.coreTUTORIAL.GR_BTN && game.coreTUTORIAL.GR_BTN->alpha() < 1;
       waited += 500)
    player.wait(500);
  if (!game.coreTUTORIAL.GR_BTN) return;
  player.tap(game.coreTUTORIAL.GUI_BTN.rect_skip);
  if (game.SCENES.top() == Scene::MSG) player.tap_text(game.TEXTS("army_msg.teleport", 2));
  player.wait(2000);
}

/// The calendar stays while today's gift waits in it.
void take_the_days_gift(Client& player) {
  if (player.game().SCENES.top() != Scene::DAILY_REWARD) return;
  if (player.game().SCENES.control_bounds(Scene::DAILY_REWARD, "obtain")) player.tap_node("obtain");
  player.wait(1000);
}

/// A gift's card lies over the town until its button is pressed; the back key leaves it.
void collect_the_gift(Client& player) {
  if (!player.game().GIFT.showed()) return;
  if (spot(player.game().engine.stage, Label::name, "gift_ok")) player.tap_node("gift_ok");
  player.wait(1000);
}

/// So does the card of a new level, which may cover another window's button.
void take_the_level_card(Client& player) {
  if (!player.game().GIFT_LEVEL.showed()) return;
  if (spot(player.game().engine.stage, Label::name, "level_ok")) player.tap_node("level_ok");
  player.wait(1000);
}

/// The card of what an action has given lies over everything, and a touch anywhere takes it down: the tap that was
/// meant for the button under it would do nothing. The back key leaves it.
void take_the_received_card(Client& player) {
  if (!player.game().infoPurch.showed()) return;
  if (spot(player.game().engine.stage, Label::name, "info_purch_ok")) player.tap_node("info_purch_ok");
  player.wait(1000);
}

/// On the chest's board the lesson leaves the player to pick alone until a pick meets a dead end. The pins that answer
/// are those beside where the pick stands, or the ways in below row 5 before the first pick: a dead end among them is
/// taken at once, else a pin not yet visited.
void pick_to_a_dead_end(Client& player) {
  auto& chest = player.game().SCENES.get<svcChestBreak>();
  const LockBoard& board = chest.board();
  for (int picks = 0; picks < LockBoard::side * LockBoard::side; ++picks) {
    if (player.game().SCENES.top() != Scene::CHEST_BREAK || (!chest.log.empty() && chest.log.back().is_block)) return;
    std::vector<std::pair<int, int>> answering;
    const auto stand = std::ranges::find_if(chest.log.rbegin(), chest.log.rend(),
                                            [](const svcChestBreak::Tap& tap) { return !tap.is_block; });
    if (stand == chest.log.rend()) {
      for (int column = 2; column <= 4; ++column) answering.emplace_back(LockBoard::side, column);
    } else {
      for (const auto& [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
        if (LockBoard::on_board(stand->k + dr, stand->i + dc)) answering.emplace_back(stand->k + dr, stand->i + dc);
    }
    const auto visited = [&chest](const std::pair<int, int>& pin) {
      return std::ranges::any_of(
          chest.log, [&](const svcChestBreak::Tap& tap) { return tap.k == pin.first && tap.i == pin.second; });
    };
    auto pick = std::ranges::find_if(answering, [&](const auto& pin) { return board.dead_end(pin.first, pin.second); });
    if (pick == answering.end()) pick = std::ranges::find_if(answering, [&](const auto& pin) { return !visited(pin); });
    if (pick == answering.end()) return;
    player.tap_node("pin_" + std::to_string(pick->first) + "_" + std::to_string(pick->second));
    player.wait(3000);
  }
}

/// A step of the chest's lesson holds the back key while it is shown, and the lesson has no skip button: its way on is
/// the pointer, and on the board a pick that meets a dead end. The player follows it to its end; a step that is shown
/// with nothing to tap is the game's fault.
void follow_the_chest_lesson(Client& player) {
  Game& game = player.game();
  auto& core = game.coreTUTORIAL;
  const auto due = [&core] {
    const int digit = core.get_bit(chest_chapter);
    return digit >= first_chest_step && digit < TutorialCore::done;
  };
  const auto ring_shown = [&core] { return core.GUI.fire && core.GUI.fire->alpha() > 0.9; };
  for (int steps = 0; steps < most_presses && due() && !game.navigation.order_back.free(); ++steps) {
    for (int waited = 0; waited < 5000 && due() && !ring_shown(); waited += 500) {
      take_the_level_card(player);
      collect_the_gift(player);
      if (core.get_bit(chest_chapter) == 5) pick_to_a_dead_end(player);
      player.wait(500);
    }
    if (!ring_shown()) break;
    player.tap(core.GUI.fire->screen_bounds().center());
    player.wait(1000);
  }
  require(player, !due() || game.navigation.order_back.free() || ring_shown(),
          "a step of the chest's lesson holds the back key with no way on");
}

void back_to_town(Client& player) {
  for (int presses = 0; presses < most_presses; ++presses) {
    if (player.is_open(Scene::START) || player.is_open(Scene::NEED_UPDATE)) {
      // The title screen answers the back key with a question, and the update's has no way out but leaving the game,
      // so a player would launch the game again.
      player.restart();
      return player.sign_in();
    }
    if (player.game().SCENES.top() == Scene::TOWN && !player.game().engine.input.keyboard_taken()) return;
    if (give_up_the_chest(player)) continue;
    // A step of the chest's lesson on the chest's screen holds the back key: its end frees it.
    if (!player.game().navigation.order_back.free() &&
        player.game().coreTUTORIAL.get_bit(chest_chapter) >= first_chest_step) {
      follow_the_chest_lesson(player);
      if (player.game().navigation.order_back.free()) continue;
    }
    // The town's lessons hold the back key too, over the town and the screens that they lead into: their skip button
    // is the way out.
    if (!player.game().navigation.order_back.free() && player.game().coreTUTORIAL.GR_BTN) {
      skip_the_lessons(player);
      continue;
    }
    // A new level's card may lie over the day's gifts, whose button it covers.
    take_the_level_card(player);
    take_the_days_gift(player);
    player.back();
  }
  require(player, false, "the back key does not lead to the town");
}

/// A box that has come up meanwhile, a reminder or a welcome, goes as a player would send it away.
void clear_the_way(Client& player, Scene under) {
  for (int presses = 0; presses < most_presses; ++presses) {
    take_the_days_gift(player);
    take_the_level_card(player);
    collect_the_gift(player);
    take_the_received_card(player);
    // The welcome is no screen: it lies over the town and the cards, under the story that comes with it, until its
    // button is pressed.
    if (const auto& welcome = player.game().libADDLOAD.GR_TUTORIAL) {
      const Handle<> ok = welcome->find("ok");
      const auto seen = seen_bounds(ok);
      if (seen && std::ranges::count(player.game().engine.input.receivers_at(seen->center()), ok) > 0) {
        player.tap(seen->center());
        continue;
      }
    }
    const auto top = player.game().SCENES.top();
    if (!top || *top == under || player.is_open(Scene::START)) return;
    player.back();
  }
  require(player, false, "a box stays in the way");
}

/// A node's name, and that of the group that holds it in one of the stage's layers: a screen's, as "veil" of "MSG".
std::string owned_name(const Handle<>& node) {
  Handle<> owner = node;
  while (owner->parent() && owner->parent()->parent() && owner->parent()->parent()->parent()) owner = owner->parent();
  if (owner == node) return fmt::format("\"{}\"", node->name());
  return fmt::format("\"{}\" of \"{}\"", node->name(), owner->name());
}

}  // namespace

void recover(Client& player) {
  const Millis pause = std::exchange(player.pause, 600);
  player.wire.behave();
  if (player.game().engine.quit_requested()) player.restart();
  player.resume();
  player.driver.skip(calming_time, 500);
  player.wait(2000);

  require(player, !player.game().SCENES.get<svcLoader>().mini_bg, "the loading overlay stays up");
  require(player, !player.game().engine.dialogs.busy(), "the busy indicator stays up");
  require(player, !player.is_open(Scene::LOADER), "the load does not end");
  // The older map stands outside the registry, and only the gallery's harness opens it over the town: no player of this
  // build meets it, and it goes with its companions as the harness would leave it.
  take_down_older_map(player.game());
  back_to_town(player);
  // Coming to the town asks for the day's calendar, which comes up a moment later.
  player.wait(2000);
  clear_the_way(player, Scene::TOWN);
  collect_the_gift(player);
  require(player, !player.game().GIFT.showed(), "a gift's card stays over the town");
  require(player, !player.game().infoPurch.showed(), "the card of what was received stays over the town");
  // The way back may have signed in anew, into an account whose lessons begin, or a gift's card may have covered the
  // skip button: the player skips them now.
  skip_the_lessons(player);
  // The chest's lesson may have begun on the way, or been under way all along; its end leaves the chest's screen up.
  follow_the_chest_lesson(player);
  back_to_town(player);
  clear_the_way(player, Scene::TOWN);
  require(player, player.game().navigation.order_back.free(), "the back key stays locked");

  const auto& panel = player.game().SCENES.get<svcDownPanel>();
  // What stands in the button's way, should it do nothing, and whose it is: the tap may close a screen that stood
  // in front, which is then gone from the screens listed below.
  const auto reached = player.game().engine.input.receivers_at(panel.gui_btn.map->screen_bounds().center());
  const std::string first = reached.empty() ? "nothing" : owned_name(reached.front());
  const bool shown = panel.gui_btn.map->visible();
  player.tap(panel.gui_btn.map);
  require(player, !player.is_open(Scene::TOWN),
          fmt::format("the map button does nothing (it is {}, and a touch there reaches {} first)",
                      shown ? "shown" : "hidden", first));
  clear_the_way(player, Scene::WORLD);
  player.tap(panel.gui_btn.town);
  require(player, player.is_open(Scene::TOWN), "the town button does nothing");
  player.pause = pause;
}

}  // namespace brisolt::drive
