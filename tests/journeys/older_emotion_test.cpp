#include <algorithm>
#include <string>

#include "core/game.h"
#include "core/net/lib_sockets.h"
#include "core/socket_handlers.h"
#include "core/state/config.h"
#include "engine/scene/group.h"
#include "support/journey.h"
#include "world/older/svc_emotion.h"
#include "world/older/svc_main.h"
#include "world/rules/lib_world.h"

namespace brisolt {
namespace {

/// The older screen on the player's castle, with the ring of faces bound as a developer harness binds it: the push
/// plays on the screen, and the ring menu's and the map objects' flags are recorded.
class OlderEmotion : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    game().CONFIG.pos = CellPos{.x = 200, .y = 700};
    game().MAIN.bind({});
    game().EMO.bind(
        {.check_main_town = [this](bool may) { main_town.push_back(may); }, .crutch_emotion = [this] { ++crutches; }});
    game().sockets.server->on_emotion = [this](const Reply& message) {
      game().EMO.show(
          {.type = message.value<int>("emotion"), .x = message.value<double>("x"), .y = message.value<double>("y")});
    };
    game().MAIN.show();
    player.wait(600);
    // Where the ring opens: the middle of the screen.
    middle = libWORLD::get_global_pos_seg(200, 700);
  }
  void TearDown() override {
    game().EMO.hide();
    game().MAIN.hide();
  }

  bool plays(int type) const {
    const Handle<Group> map = game().MAIN.map_layer();
    return map && map->find("older_played_" + std::to_string(type));
  }

  Point middle;
  std::vector<bool> main_town;
  int crutches = 0;
};

TEST_F(OlderEmotion, AFaceTappedOnTheCastleIsSentAndPlaysWhereTheServerShowsIt) {
  game().EMO.create({.obj = {.x = middle.x, .y = middle.y}, .city = true});
  ASSERT_TRUE(game().EMO.showed());
  player.sent();
  player.tap_node("older_emotion_4");

  const auto sent = player.sent();
  const auto order = std::ranges::find_if(sent, [](const drive::Sent& one) { return one == "emotion"; });
  ASSERT_NE(order, sent.end());
  EXPECT_EQ(order->field("city"), std::to_string(game().CONFIG.user_info.id));
  EXPECT_EQ(order->field("army"), std::nullopt);
  EXPECT_EQ(order->field("emotion"), "4");
  EXPECT_FALSE(game().EMO.showed());
  EXPECT_EQ(crutches, 1);
  EXPECT_TRUE(plays(4));

  // The face is gone three seconds after it began, and the castle's ring may open again.
  player.wait(3200);
  EXPECT_FALSE(plays(4));
  EXPECT_EQ(main_town.back(), true);
}

TEST_F(OlderEmotion, TheSelectedArmySendsItsOwnIdAndAStrangersIsRefused) {
  game().EMO.create({.obj = {.x = middle.x, .y = middle.y}});
  player.sent();
  player.tap_node("older_emotion_2");
  const auto sent = player.sent();
  const auto order = std::ranges::find_if(sent, [](const drive::Sent& one) { return one == "emotion"; });
  ASSERT_NE(order, sent.end());
  EXPECT_EQ(order->field("city"), std::nullopt);
  EXPECT_EQ(order->field("army"), std::to_string(game().CONFIG.arms.selected()->id));
  EXPECT_TRUE(plays(2));
  player.wait(3200);

  game().sockets.client.emotion({.army = 987654321, .emotion = 2});
  player.wait(600);
  EXPECT_FALSE(plays(2));
}

TEST_F(OlderEmotion, ANewOpeningReplacesTheRingAndOneWithoutAPlaceOnlyClosesIt) {
  game().EMO.create({.obj = {.x = middle.x, .y = middle.y}, .city = true});
  const Handle<Group> first = game().EMO.ring();
  game().EMO.create({.obj = {.x = 0, .y = 0, ._x = middle.x + 426, ._y = middle.y}});
  EXPECT_FALSE(first);
  ASSERT_TRUE(game().EMO.ring());
  EXPECT_EQ(game().EMO.ring()->position(), (Point{middle.x + 426, middle.y}));
  // The castle stays held back while the new ring is open.
  EXPECT_EQ(main_town.back(), false);

  game().EMO.create({});
  EXPECT_FALSE(game().EMO.showed());
  EXPECT_FALSE(game().EMO.ring());

  // The close button closes it without a word to the server.
  game().EMO.create({.obj = {.x = middle.x, .y = middle.y}, .city = true});
  player.sent();
  player.tap_node("older_emotion_close");
  EXPECT_FALSE(game().EMO.showed());
  EXPECT_THAT(player.sent(), testing::Not(testing::Contains("emotion")));
}

TEST_F(OlderEmotion, FireworksPlayOnceAndNothingPlaysWithoutTheScreen) {
  player.push(R"({"action":"emotion","success":1,"emotion":101,"x":)" + std::to_string(middle.x) + R"(,"y":)" +
              std::to_string(middle.y) + "}");
  EXPECT_TRUE(plays(101));
  player.wait(2000);
  EXPECT_FALSE(plays(101));

  game().MAIN.hide();
  player.push(R"({"action":"emotion","success":1,"emotion":3,"x":10,"y":10})");
  EXPECT_FALSE(plays(3));
}

}  // namespace
}  // namespace brisolt
