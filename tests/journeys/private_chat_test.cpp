/*
 * Two signed-in clients write to each other through one test server, and both ends are checked. A
 * message typed by one is pushed to the other, whose unread counter rises until the dialog is
 * opened and closed again. The helpers take the client as an argument, so the same steps serve
 * either side.
 */
#include "chat/svc_mails.h"
#include "chat/svc_private_chat.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "engine/scene/text.h"
#include "profile/svc_player.h"
#include "server/realm.h"
#include "server/server.h"
#include "support/journey.h"

namespace brisolt {
namespace {

class PrivateChat : public Journey {
 protected:
  void SetUp() override {
    // The base set-up comes first; the second client signs in after it, so each test begins with
    // both online.
    Journey::SetUp();
    other.sign_in();
  }

  static void write(Client& client, std::string_view text) {
    client.tap_node("private_chat");
    client.type(text);
    client.press(Key::enter);
    client.wait(500);
  }

  // Marks each message by its side, so that one comparison checks text, order and sender together.
  static std::vector<std::string> bubbles(Client& client) {
    std::vector<std::string> out;
    for (const auto& entry : client.game().SCENES.get<svcPrivateChat>().entries()) {
      out.push_back((entry.mine ? "me: " : "from: ") + entry.msg);
    }
    return out;
  }

  void open_with(Client& client, Client& partner) {
    client.game().SCENES.show<svcPrivateChat>(
        {.nickname = partner.game().CONFIG.user_info.profile.nickName, .ido = partner.game().CONFIG.user_info.id});
    client.wait(500);
  }

  // A reference to a client that the driver holds, added while the fixture is built and thus ready
  // for SetUp.
  Client& other = driver.add_client();
};

TEST_F(PrivateChat, OneWritesFromTheOthersCardAndTheAnswerComesThroughTheHub) {
  const Id writer = player.game().CONFIG.user_info.id;
  player.game().SCENES.get<svcPlayer>().get_scene(other.game().CONFIG.user_info.id);
  player.wait_for(Scene::PLAYER);
  player.tap_node("mail");
  player.wait_for(Scene::PRIVATE_CHAT);
  write(player, "Привет! سلام");
  EXPECT_THAT(bubbles(player), testing::ElementsAre("me: Привет! سلام"));

  driver.wait(1000);  // The push, and the dialog list that it fetches.
  EXPECT_TRUE(other.shows(other.game().TEXTS("mails.alarm")));
  EXPECT_EQ(other.game().CONFIG.prm_dialogs.unread.total(), 1);
  other.tap_node("btn_mails");
  other.wait_for(Scene::MAILS);
  EXPECT_EQ(other.game().SCENES.get<svcMails>().GUI.dialogs->text(), "+1");
  other.tap_node("btn_dialogs");
  other.wait_for(Scene::LIST_CHATS);
  other.tap_node(fmt::format("dialog_{}", writer));
  other.wait_for(Scene::PRIVATE_CHAT);
  EXPECT_THAT(bubbles(other), testing::ElementsAre("from: Привет! سلام"));
  write(other, "Hello back");

  driver.wait(1000);
  EXPECT_THAT(bubbles(player), testing::ElementsAre("me: Привет! سلام", "from: Hello back"));
  EXPECT_TRUE(player.shows("Hello back"));

  // Read now: closing the dialog fetches the list again, and the hub has nothing more to tell.
  other.back();
  other.wait(500);
  EXPECT_EQ(other.game().CONFIG.prm_dialogs.unread.total(), 0);
  other.back();
  other.wait(500);
  EXPECT_EQ(other.game().SCENES.get<svcMails>().GUI.dialogs->text(), "");
}

TEST_F(PrivateChat, MessagesOfOneSecondGetSecondsOfTheirOwnAndAreDrawnOnce) {
  // Each write lasts about half a second, so of three at least two fall within the same second.
  // Were messages told apart by their second alone, one could be lost or the order could change.
  open_with(player, other);
  write(player, "one");
  write(player, "two");
  write(player, "three");
  // Fetches the same messages again; those already drawn must not be added twice.
  player.game().SCENES.get<svcPrivateChat>().UpdateMsgFromServer();
  player.wait(500);
  EXPECT_THAT(bubbles(player), testing::ElementsAre("me: one", "me: two", "me: three"));
  EXPECT_TRUE(player.game().SCENES.get<svcPrivateChat>().CompareID(other.game().CONFIG.user_info.id));
  EXPECT_FALSE(player.game().SCENES.get<svcPrivateChat>().CompareID(12345));
}

}  // namespace
}  // namespace brisolt
