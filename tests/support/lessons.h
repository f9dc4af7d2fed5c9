#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "drive/client.h"
#include "drive/driver.h"
#include "economy/rewards/svc_gift.h"
#include "economy/rewards/svc_gift_level.h"
#include "economy/svc_chest_break.h"
#include "engine/scene/image.h"
#include "server/realm.h"
#include "server/server.h"
#include "server/world/sites.h"
#include "tutorial/town_tutorial.h"
#include "tutorial/tutorial_core.h"
#include "world/view/svc_world.h"

namespace brisolt {

/// A new player who goes through every lesson as a player would: the cards that come up are taken, the ring is
/// touched where the pointer shows, words are passed by a touch anywhere, and the map's opponents are fought.
/// Each step fails the test with where the lessons stood.
class Lessons {
 public:
  static constexpr int chest_chapter = 10, map_fights = 30, map_army = 31;
  static constexpr const char* promo_box = "itutorial.tutorial_promocode.no_promocode";

  explicit Lessons(drive::Client& player) : player(player) {}

  /// From the first step of the town's lessons to the end of the chest's, with the day's gift taken on the way.
  void play_all() {
    player.wait(3'000);
    follow_until_done(16);
    if (testing::Test::HasFatalFailure()) return;
    // The tasks window that the hospital's lesson opened closes at its own ring.
    if (game().SCENES.is_showed(Scene::EVENT_CENTER)) player.tap_node("tutorial_tasks_ring");
    follow_until_done(18);
    if (testing::Test::HasFatalFailure()) return;
    drag_to_the_army();
    follow_until_done(20);
    if (testing::Test::HasFatalFailure()) return;
    player.wait(3'000);
    ASSERT_TRUE(game().SCENES.is_showed(Scene::DAILY_REWARD)) << "the town's lessons end with the day's gift";
    player.tap_node("obtain");
    player.wait(1'000);
    player.back();
    play_the_map();
    if (testing::Test::HasFatalFailure()) return;
    open_the_first_chest();
  }

  TutorialCore& tutorial() const { return game().coreTUTORIAL; }
  std::string digits(int from, int to) const {
    return game().CONFIG.itutorial ? game().CONFIG.itutorial->substr(from - 1, to - from + 1) : "";
  }

  /// Touches the ring once, unless the chapter at `until` is done first.
  void follow_pointer(int until = 0) {
    const auto due = [&] { return until == 0 || tutorial().get_bit(until) < TutorialCore::done; };
    await_ring(due);
    if (!due()) return;
    ASSERT_TRUE(ring_is_shown()) << "at " << digits(11, 20) << " " << digits(30, 32) << ": "
                                 << fmt::format("{}", fmt::join(player.texts(), " | "));
    // Where the ring is, as a player sees it: on the control that the step names.
    const Point ring = tutorial().GUI.fire->screen_bounds().center();
    expect_on_its_control(ring);
    player.tap(ring);
    player.wait(1000);
  }

  void follow_until_done(int position) {
    for (int taps = 0; taps < 40 && tutorial().get_bit(position) < TutorialCore::done; ++taps) {
      follow_pointer(position);
      if (testing::Test::HasFatalFailure()) return;
    }
    ASSERT_EQ(tutorial().get_bit(position), TutorialCore::done) << "chapter " << position;
  }

  /// The control that a step of the town's lessons names, which its ring must stand on.
  struct Aim {
    int position;
    int digit;
    Scene screen;
    const char* control;
  };
  static constexpr Aim aims[] = {
      {11, 1, Scene::CREATE_BUILD, "btn_build_1"},
      {11, 2, Scene::MSG, "bg_res"},
      {11, 3, Scene::MSG, "yes_label"},
      {12, 1, Scene::CREATE_BUILD, "btn_build_3"},
      {12, 2, Scene::MSG, "time"},
      {12, 3, Scene::MSG, "yes_label"},
      {13, 1, Scene::CREATE_BUILD, "btn_build_4"},
      {13, 2, Scene::MSG, "yes_label"},
      {14, 1, Scene::CREATE_BUILD, "btn_build_1"},
      {14, 2, Scene::MSG, "yes_label"},
      {15, 1, Scene::TOWN, "build_1_t_up"},
      {15, 2, Scene::MSG, "yes_label"},
      {15, 3, Scene::TOWN, "gear_1"},
      {16, 0, Scene::TOWN, "build_25_img"},
      {16, 1, Scene::TOWN, "build_25_t_up"},
      {16, 2, Scene::EVENT_CENTER, "1_bg"},
      {16, 3, Scene::EVENT_CENTER, "back"},
      {16, 5, Scene::CREATE_BUILD, "btn_build_2"},
      {16, 6, Scene::MSG, "yes_label"},
      {16, 7, Scene::DOWN_PANEL, "special tasks"},
      {16, 8, Scene::EVENT_CENTER, "1_btn"},
      {17, 2, Scene::TOWN, "build_6_t_middle"},
      {17, 3, Scene::RECRUIT_UNITS, "canvas"},
      {17, 4, Scene::RECRUIT_UNITS, "next"},
      {17, 5, Scene::RECRUIT_UNITS, "prev"},
      {17, 6, Scene::RECRUIT_UNITS, "costs"},
      {17, 8, Scene::RECRUIT_UNITS, "recruit"},
      {18, 1, Scene::TOWN, "gear_6"},
      {18, 2, Scene::BOOST_UNITS, "btn_boost_r5"},
      {18, 3, Scene::TOWN, "build_6_collect"},
      {19, 0, Scene::TOWN, "parade"},
      {19, 1, Scene::EXCHANGE_UNITS, "parade_1"},
      {19, 2, Scene::EXCHANGE_UNITS, "army2"},
      {19, 4, Scene::EXCHANGE_UNITS, "parade_1"},
      // At 19/5 the ring goes down the screen and back with the hand, as a drag goes, and names no control.
  };

  /// A ring of the town's lessons lies on the control that its step names, which a touch there would reach.
  void expect_on_its_control(Point ring) const {
    for (int position = 11; position <= 20; ++position) {
      const int digit = tutorial().get_bit(position);
      if (digit >= TutorialCore::done) continue;
      for (const Aim& aim : aims) {
        if (aim.position != position || aim.digit != digit) continue;
        const auto control = game().SCENES.control_bounds(aim.screen, aim.control);
        ASSERT_TRUE(control) << "at " << position << "/" << digit << ": no " << aim.control;
        EXPECT_TRUE(control->contains(ring))
            << "at " << position << "/" << digit << " the ring at " << ring.x << ", " << ring.y << " misses "
            << aim.control << ", from " << control->left << ", " << control->top << " to " << control->right << ", "
            << control->bottom;
      }
      return;
    }
  }

  /// Words alone are passed by a touch anywhere, once they have been up for a while.
  void touch_anywhere() {
    player.wait(5'000);
    player.tap({game().metrics.FULL_W * 0.5, game().metrics.FULL_H * 0.4});
    player.wait(1'500);
  }

  int opponents() const {
    int count = 0;
    for (const auto& [id, site] : world().sites) count += site.kind == server::tutorial_monster && site.pupil == me();
    return count;
  }

  /// Taps one of the opponents that the map rings, attacks it, and waits for the battle's end.
  void fight_an_opponent() {
    std::optional<Point> place;
    for (const auto& [id, site] : world().sites)
      if (site.kind == server::tutorial_monster && site.pupil == me()) place = site.position;
    ASSERT_TRUE(place) << "no opponent on the map at " << digits(30, 32);
    const int before = opponents();
    auto& map = game().SCENES.get<svcWorld>();
    map.teleport({.x = place->x, .y = place->y, .is_refresh = true});
    player.wait(1'500);
    player.tap(map.get_screen_pos(*place));
    player.tap_node("attack");
    for (int waited = 0; waited < 180'000 && opponents() == before; waited += 1000) player.wait(1000);
    player.wait(3'000);
  }

  bool ring_is_shown() const { return tutorial().GUI.fire && tutorial().GUI.fire->alpha() > 0.9; }

  /// Takes the cards that come up, until the ring shows or nothing more is `due`.
  void await_ring(const std::function<bool()>& due = [] { return true; }) {
    for (int waited = 0; waited < 20'000 && !ring_is_shown() && due(); waited += 500) {
      take_cards();
      player.wait(500);
    }
  }

  /// Takes a level's or a gift's card that is up.
  void take_cards() {
    // A card's button comes once its pictures are in, which a loaded machine may take a while to decode.
    if (game().GIFT_LEVEL.showed() && player.shows_node("level_ok")) player.tap_node("level_ok");
    if (game().GIFT.showed() && player.shows_node("gift_ok")) player.tap_node("gift_ok");
  }

  /// The map's lessons, from the first pointer to the promo-code offer declined and its box closed.
  void play_the_map() {
    follow_pointer();
    ASSERT_EQ(tutorial().get_bit(map_fights), 1);
    touch_anywhere();
    for (int fight = 0; fight < 3; ++fight) {
      if (fight == 1) touch_anywhere();
      fight_an_opponent();
      if (testing::Test::HasFatalFailure()) return;
      if (fight == 0) {
        ASSERT_EQ(tutorial().get_bit(map_fights), 3);
      }
    }
    ASSERT_EQ(tutorial().get_bit(map_fights), 5);
    touch_anywhere();
    for (int taps = 0; taps < 3; ++taps) follow_pointer();
    ASSERT_EQ(tutorial().get_bit(map_fights), TutorialCore::done) << "the elixir, chosen and used";
    player.tap_node("tutorial_back_ring");
    player.wait(1'000);
    touch_anywhere();
    player.tap_node("army_pointer");
    player.tap_node("info");
    follow_pointer();
    touch_anywhere();
    touch_anywhere();
    follow_pointer();
    touch_anywhere();
    player.tap_node("army_pointer");
    player.tap_node("castle");
    touch_anywhere();
    ASSERT_EQ(tutorial().get_bit(map_army), TutorialCore::done);
    touch_anywhere();
    follow_pointer();
    player.wait(2'000);
    player.tap_text(game().TEXTS("army_msg.teleport", 3));
    // Without a promo code: the box that says where to find one is closed.
    for (int waited = 0; waited < 5'000 && !player.shows_key(promo_box); waited += 500) player.wait(500);
    ASSERT_TRUE(player.shows_key(promo_box));
    player.tap_key("craft.ok");
    player.wait(1'500);
  }

 private:
  Game& game() const { return player.game(); }
  server::World& world() const { return player.driver.server().realm().world; }
  Id me() const { return game().CONFIG.user_info.id; }

  /// The parade's lesson shows a drag; once its ring is touched, the player holds the recruits until they lift, as its
  /// words say, and carries them into the army.
  void drag_to_the_army() {
    for (int taps = 0; taps < 10 && tutorial().get_bit(19) < 6; ++taps) {
      follow_pointer(19);
      if (testing::Test::HasFatalFailure()) return;
    }
    if (tutorial().get_bit(19) != 6) return;
    player.wait(1'000);
    const auto centre = [this](const char* name) {
      return game().SCENES.control_bounds(Scene::EXCHANGE_UNITS, name).value_or(Bounds{}).center();
    };
    player.long_drag(centre("parade_1"), centre("army_list"), 500);
    player.wait(1'000);
  }

  /// The chest's lesson shows the items and the lock; the player picks alone until a dead end, and then is led on.
  void open_the_first_chest() {
    for (int taps = 0; taps < 3; ++taps) follow_pointer(chest_chapter);
    ASSERT_TRUE(game().SCENES.is_showed(Scene::CHEST_BREAK));
    const auto& board = game().SCENES.get<svcChestBreak>().board();
    const auto tap_pin = [this](int row, int column) {
      player.tap_node("pin_" + std::to_string(row) + "_" + std::to_string(column));
      player.wait(3'000);
    };
    // The ways in are the middle three pins of the bottom row; each opens the pins beside it.
    std::optional<std::pair<int, int>> entry, dead_end;
    for (int column = 2; column <= 4 && !dead_end; ++column)
      if (board.dead_end(5, column)) dead_end = {5, column};
    for (int column = 2; column <= 4 && !dead_end; ++column)
      for (const auto& next : {std::pair{4, column}, std::pair{5, column - 1}, std::pair{5, column + 1}})
        if (!dead_end && board.dead_end(next.first, next.second)) entry = {5, column}, dead_end = next;
    ASSERT_TRUE(dead_end) << "the lock has a dead end within reach of its ways in";
    if (entry) tap_pin(entry->first, entry->second);
    tap_pin(dead_end->first, dead_end->second);
    follow_until_done(chest_chapter);
    if (testing::Test::HasFatalFailure()) return;
    player.wait(2'000);
  }

  drive::Client& player;
};

}  // namespace brisolt
