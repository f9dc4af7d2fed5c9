/*
 * Tests the socket chat on an instance owned by the fixture, with the game's own chat hidden.
 * Incoming lines are handed in by hear() as the socket would bring them; outgoing ones are typed
 * by say() and read back with commands(). Rooms, unread counts, the line menu and the private
 * prompt are checked through that instance's state and its drawn nodes.
 */
#include "chat/rules/chat_rules.h"
#include "chat/svc_chat.h"
#include "chat/svc_new_chat.h"
#include "core/state/config.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/stage.h"
#include "support/journey.h"
#include "ui/kit/text_input.h"

namespace brisolt {
namespace {

class SocketChat : public Journey {
 protected:
  void SetUp() override {
    // The base has to run first, since the steps after it already use the game. The last step
    // drops the requests made so far, so that tests start from an empty record.
    Journey::SetUp();
    game().chat.visible(false);
    chat.create();
    player.wait(100);
    player.sent();
  }

  Id me() const { return game().CONFIG.user_info.profile.userId; }

  /// A line as another player's client sends it, and the socket brings it.
  void hear(SocketChatLine line, Id sender = 77, const std::string& name = "Olek") {
    chat.get_message(
        Json::parse(JsonObject().set("message", encode(line)).set("name", name).set("sender", sender).to_json()));
  }

  // Reads the whole record and keeps the matching entries; requests with other names are gone
  // after the call.
  std::vector<drive::Sent> commands(std::string_view action) {
    std::vector<drive::Sent> found;
    for (drive::Sent& sent : player.sent()) {
      if (sent.name == action) found.push_back(std::move(sent));
    }
    return found;
  }

  void say(std::string_view text) {
    player.tap_node("msg_socket_chat");
    player.type(text);
    player.press(Key::enter);
    player.wait(300);
  }

  bool drawn(std::string_view name) const { return static_cast<bool>(chat.GR->find(name)); }

  svcChat chat{game()};
};

TEST_F(SocketChat, ItPollsBothRoomsAndSendsWhatIsTypedButNoCommand) {
  player.wait(2000);
  EXPECT_EQ(commands("get_main_chat").size(), 1);
  player.wait(30'000);
  // One poll came in the first 2 seconds, and just one more may come in the next 30.
  EXPECT_EQ(commands("get_main_chat").size(), 1);

  chat.visible(true);
  say("meet at 12:30");
  const auto sent = commands("send_to_main");
  ASSERT_EQ(sent.size(), 1);
  const SocketChatLine line = decode_socket_line(sent[0].field("message").value_or(""));
  EXPECT_EQ(line.msg, "meet at 12:30");
  EXPECT_EQ(line.type, "msg");
  EXPECT_EQ(line.id, me());
  EXPECT_EQ(line.level, game().CONFIG.buildings.level_of("castle"));
  ASSERT_EQ(chat.lines(ChatRoom::main).size(), 1);
  EXPECT_TRUE(drawn("socket_goto"));
  EXPECT_FALSE(drawn("socket_line_menu"));  // No menu on one's own line.

  // This line with its leading slash is neither sent nor added: the list stays at one.
  say("/ban Olek");
  EXPECT_TRUE(commands("send_to_main").empty());
  EXPECT_EQ(chat.lines(ChatRoom::main).size(), 1);
}

TEST_F(SocketChat, UnreadLinesAreCountedAndOnlyWhatIsShownIsDrawn) {
  // Reading the alliance room makes lines that arrive in the main room count as unread.
  game().CONFIG.chat_room = ChatRoom::alliance;
  chat.select_room(ChatRoom::alliance);
  for (int line = 0; line < 3; ++line) hear({.msg = "hi " + std::to_string(line), .time = 100 + line});
  EXPECT_EQ(chat.num_no_read, 3);
  EXPECT_EQ(chat.not_read(ChatRoom::main), 3);

  hear({.msg = "hi 0", .time = 100});  // The same nickname, text and time: dropped.
  hear({.msg = "where?", .type = "pos_msg", .time = 5});
  hear({.msg = "secret", .type = "pmsg", .time = 6, .target = 12345, .target_name = "Someone"});
  // Three greetings, the position and the private line to someone else make 5; the repeat was
  // dropped. The last two are kept but not counted as unread, so that number stays 3.
  EXPECT_EQ(chat.lines(ChatRoom::main).size(), 5);
  EXPECT_EQ(chat.num_no_read, 3);
  EXPECT_FALSE(drawn("socket_answer"));

  hear({.msg = "for you", .type = "pmsg", .time = 7, .target = me(), .target_name = "me"});
  EXPECT_EQ(chat.num_no_read, 4);
  EXPECT_TRUE(drawn("socket_answer"));
  chat.visible(true);
  chat.select_room(ChatRoom::main);
  EXPECT_EQ(chat.not_read(ChatRoom::main), 0);
}

TEST_F(SocketChat, AnotherPlayersLineOpensTheMenuAndThePromptSendsAPrivateLine) {
  chat.visible(true);
  hear({.msg = "hello", .time = 10});
  player.tap_node("socket_line_menu");
  ASSERT_TRUE(chat.menu().showed());
  player.tap_node("menu_private");
  EXPECT_FALSE(chat.menu().showed());
  ASSERT_TRUE(chat.prompt().showed());

  player.tap_node("socket_pm");
  // Text with an angle bracket is turned away as a whole, not just stripped of the sign.
  player.type("a<b");
  EXPECT_EQ(chat.prompt().field->text(), "");
  player.type("see you");
  player.press(Key::enter);
  player.wait(300);
  EXPECT_FALSE(chat.prompt().showed());
  const auto sent = commands("send_to_main");
  ASSERT_EQ(sent.size(), 1);
  const SocketChatLine line = decode_socket_line(sent[0].field("message").value_or(""));
  EXPECT_EQ(line.type, "pmsg");
  EXPECT_EQ(line.msg, "see you");
  EXPECT_EQ(line.target, 77);
  EXPECT_EQ(line.target_name, "Olek");
  EXPECT_EQ(decode_socket_line("not json").msg, "");
}

}  // namespace
}  // namespace brisolt
