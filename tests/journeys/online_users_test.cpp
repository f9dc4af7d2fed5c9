/*
 * Tests the list of online players with two signed-in clients and with answers pushed straight
 * onto the wire. A request through the socket brings an answer that opens the list and folds the
 * chat; leaving through a row's button closes the list again. Pushed answers give shapes that the
 * two clients would not produce, such as a failed answer or a player without a place.
 */
#include "chat/svc_chat_user_list.h"
#include "chat/svc_new_chat.h"
#include "core/net/lib_sockets.h"
#include "core/net/socket_commands.h"
#include "core/state/config.h"
#include "server/realm.h"
#include "server/server.h"
#include "support/journey.h"
#include "world/rules/lib_world.h"
#include "world/view/svc_world.h"

namespace brisolt {
namespace {

class OnlineUsers : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    other.sign_in();
  }

  svcChatUserList& list() const { return game().SCENES.get<svcChatUserList>(); }
  // Reads the castle from the server's own world, so the list is compared with the source and not
  // with another client's copy.
  Point castle_of(Client& client) {
    return driver.server().realm().world.players.at(client.game().CONFIG.user_info.id).castle;
  }

  // The answer comes back over the socket, so the list can be looked at only after the wait.
  void ask() {
    game().sockets.client.get_by_name_list();
    player.wait(1000);
  }

  // Created together with the fixture but signed in only by SetUp, after the player.
  Client& other = driver.add_client();
};

TEST_F(OnlineUsers, TheListNamesEveryoneOnlineAndLeadsToTheirCastleOrCard) {
  game().chat.visible(true);
  ask();
  ASSERT_TRUE(player.is_open(Scene::CHAT_USER_LIST));
  EXPECT_FALSE(game().chat.visibled());  // Folded while the list is up.
  const Id them = other.game().CONFIG.user_info.id;
  const std::string nickname = other.game().CONFIG.user_info.profile.nickName;
  const Point castle = castle_of(other);
  // The server keeps a point on the map, while the row shows the column and row of the cell it
  // falls in.
  const Segment cell = libWORLD::get_params_pos_seg(castle.x, castle.y);
  EXPECT_TRUE(player.shows(fmt::format("{} ({}:{})", nickname, cell.column, cell.row)));
  // The player who asks is listed too, beside the other one.
  EXPECT_EQ(list().rows().size(), 2);

  ask();  // A second answer while it is open changes nothing.
  EXPECT_EQ(list().rows().size(), 2);

  player.tap_node(fmt::format("online_goto_{}", them));
  player.wait(2000);
  EXPECT_FALSE(player.is_open(Scene::CHAT_USER_LIST));
  EXPECT_TRUE(game().chat.visibled());
  EXPECT_EQ(game().SCENES.get<svcWorld>().global_pos(), castle);

  ask();
  player.tap_node(fmt::format("online_info_{}", them));
  player.wait_for(Scene::PLAYER);
  EXPECT_FALSE(player.is_open(Scene::CHAT_USER_LIST));
  EXPECT_TRUE(player.shows(nickname));
}

TEST_F(OnlineUsers, OnlyAWholeAnswerOpensTheListAndTheVeilOrOkClosesIt) {
  // The first answer has both parts but reports failure; the second reports success but has no
  // position part. Either lack keeps the list shut.
  for (const char* answer : {R"({"action":"get_by_name_list","success":0,"online":{},"position":{}})",
                             R"({"action":"get_by_name_list","success":1,"online":{"a":1}})"}) {
    player.wire.push(answer);
    player.wait(300);
    EXPECT_FALSE(player.is_open(Scene::CHAT_USER_LIST)) << answer;
  }

  player.wire.push(R"({"action":"get_by_name_list","success":1,"online":{},"position":{}})");
  player.wait(300);
  ASSERT_TRUE(player.is_open(Scene::CHAT_USER_LIST));
  // An empty position part is enough, unlike a missing one, and an empty list still opens.
  EXPECT_TRUE(list().rows().empty());
  player.tap_node("user_list_ok");
  EXPECT_FALSE(player.is_open(Scene::CHAT_USER_LIST));

  // A player without a known place gets no go-to button; the veil closes the list.
  player.wire.push(R"({"action":"get_by_name_list","success":1,"online":{"Ghost":77},"position":{}})");
  player.wait(300);
  EXPECT_TRUE(player.shows("Ghost"));
  // The online part maps a name to an id, and that id ends the name of the row's buttons.
  EXPECT_FALSE(list().GR->find("online_goto_77"));
  // The corner lies outside the list's window, so the tap lands on the veil.
  player.tap({5, 5});
  EXPECT_FALSE(player.is_open(Scene::CHAT_USER_LIST));
}

}  // namespace
}  // namespace brisolt
