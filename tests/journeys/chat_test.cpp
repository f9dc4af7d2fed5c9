/*
 * Plays the chat between two signed-in clients, `player` and `other`, who share one local server
 * under the test driver. A line goes in through the panel or straight through send_message, and
 * the other client learns of it by polling, so most tests write, let the driver's time run for a
 * few polls and then read the other client's room, folded strip or open rows. The later tests
 * follow what a line can carry, a map segment or a link to a report, and what becomes of fetches
 * that hang or outlive their panel.
 */
#include <algorithm>
#include <limits>

#include "chat/rules/chat_rules.h"
#include "chat/svc_new_chat.h"
#include "core/state/battle_report.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "drive/sight.h"
#include "engine/base/utf8.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/text.h"
#include "military/reports/svc_battle_events.h"
#include "panels/svc_down_panel.h"
#include "server/realm.h"
#include "server/server.h"
#include "support/journey.h"
#include "ui/kit/svc_mini_tips.h"
#include "world/rules/lib_world.h"
#include "world/view/svc_world.h"

namespace brisolt {
namespace {

class Chat : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    other.sign_in();
  }

  static svcNewChat& chat(Client& client) { return client.game().chat; }

  /// Through the panel, as a player writes.
  void say(Client& client, std::string_view text) {
    // A client's second line finds the panel open already and goes straight to the text field.
    if (!chat(client).visibled()) client.tap_node("chat");
    client.tap_node("msg_chat");
    client.type(text);
    client.press(Key::enter);
  }

  static std::vector<std::string> texts(Client& client, ChatRoom room = ChatRoom::main) {
    std::vector<std::string> out;
    // Lines are held in the encoded form in which they were sent, so chat_text turns each back
    // before it is compared with what was typed.
    for (const ChatLine& line : chat(client).lines(room)) out.push_back(chat_text(line.msg));
    return out;
  }

  // This initializer runs once the Journey base is built, which it needs for the driver; signing
  // in waits for SetUp.
  Client& other = driver.add_client();
};

TEST_F(Chat, ALineReachesTheOtherPlayerByTheNextPoll) {
  say(player, "go 120:480");
  EXPECT_TRUE(chat(player).visibled());
  driver.wait(2500);
  EXPECT_THAT(texts(other), testing::ElementsAre("go 120:480"));
  // The other player's chat is folded: the strip shows the line under its sender's name.
  EXPECT_FALSE(chat(other).visibled());
  EXPECT_TRUE(other.shows("go 120:480"));
  EXPECT_TRUE(other.shows(player.game().CONFIG.user_info.profile.nickName + ":"));
  EXPECT_THAT(texts(player), testing::ElementsAre("go 120:480"));
  EXPECT_THAT(chat(other).lines(ChatRoom::main).front().nm, player.game().CONFIG.user_info.profile.nickName);

  // Many polls later it is still there once.
  driver.wait(10'000);
  EXPECT_EQ(texts(other).size(), 1);
}

TEST_F(Chat, PersianRussianAndBrokenBytesArriveAsTheyWereWritten) {
  say(player, "سلام دوستان");
  say(player, "Привет всем");
  // 0xff and 0xfe occur nowhere in valid UTF-8, so this line goes past the text field, and the
  // test does the base64 encoding itself.
  chat(player).send_message(b64("ok \xff\xfe"), ChatRoom::main, nullptr);
  driver.wait(3000);
  // Each broken byte arrives as its own U+FFFD, which is ef bf bd in UTF-8: two bytes in, two
  // replacement marks out, and the text before them untouched.
  EXPECT_THAT(texts(other), testing::ElementsAre("سلام دوستان", "Привет всем", "ok \xef\xbf\xbd\xef\xbf\xbd"));
  chat(other).visible(true);
  for (const char* drawn : {"سلام دوستان", "Привет всем", "ok \ufffd\ufffd"}) EXPECT_TRUE(other.shows(drawn)) << drawn;
  EXPECT_TRUE(other.missing().empty()) << testing::PrintToString(other.missing());
}

TEST_F(Chat, ARebuildFetchesTheRoomsAgainWithoutDrawingARowTwice) {
  say(player, "first");
  say(player, "second");
  driver.wait(2500);
  ASSERT_EQ(texts(player).size(), 2);
  // The panel is built again while a full fetch from the last build may still be queued.
  auto& panel = player.game().SCENES.get<svcDownPanel>();
  panel.create_chat();
  panel.create_chat();
  driver.wait(2500);
  // The match is exact in number and order: had both builds drawn what they fetched, the list
  // would read first, second, first, second.
  EXPECT_THAT(texts(player), testing::ElementsAre("first", "second"));
}

TEST_F(Chat, ClearingARoomLeavesNoGapAndTheNextPollFillsItAgain) {
  say(player, "one");
  driver.wait(2500);
  chat(player).clear(ChatRoom::main);
  // Read straight after clear(), with no time for a poll to put the row back.
  EXPECT_EQ(chat(player).list_height(ChatRoom::main), 0);
  driver.wait(2500);
  EXPECT_THAT(texts(player), testing::ElementsAre("one"));
  EXPECT_GT(chat(player).list_height(ChatRoom::main), 0);
}

TEST_F(Chat, TheRoomThatIsNotSelectedCountsItsNewLines) {
  player.game().CONFIG.user_info.profile.alliance = 0;
  // The reader moves to another room first, so that the three lines pile up unread in main;
  // choosing main again must bring the 3 to 0 at once, without a poll.
  chat(other).callback_button(ChatRoom::alliance);
  for (int i = 0; i < 3; ++i) say(player, fmt::format("line {}", i));
  driver.wait(2500);
  EXPECT_EQ(chat(other).not_read(ChatRoom::main), 3);
  chat(other).callback_button(ChatRoom::main);
  EXPECT_EQ(chat(other).not_read(ChatRoom::main), 0);
}

TEST_F(Chat, ARowAndItsTabsFollowTheReadingDirection) {
  for (const Language language : {Language::international, Language::far}) {
    SCOPED_TRACE(static_cast<int>(language));
    other.game().set_language(language);
    // The language is set before the rebuild, so that the tabs and rows made here take the new
    // direction. The wait then lets the rebuild's fetch land before the room is cleared.
    other.game().SCENES.get<svcDownPanel>().create_chat();
    driver.wait(2500);
    chat(other).clear(ChatRoom::main);
    // With the alliance room selected, the next line stays unread in main and gives the badge
    // something to count.
    chat(other).callback_button(ChatRoom::alliance);
    say(player, "meet at 12:30");
    driver.wait(2500);
    chat(other).visible(true);

    // The unread badge sits at the tab's leading end, clear of its caption.
    const Bounds badge = other.find(drive::Label::name, "chat_badge").bounds;
    const Bounds caption = other.find(drive::Label::text, other.game().TEXTS("chat.capt.1")).bounds;
    // An empty box at 0 would satisfy badge.right <= caption.left with no badge on the screen, so
    // both widths are checked before the positions are compared.
    ASSERT_GT(badge.width(), 0);
    ASSERT_GT(caption.width(), 0);
    if (language == Language::far) {
      EXPECT_GE(badge.left, caption.right);
    } else {
      EXPECT_LE(badge.right, caption.left);
    }

    // From the avatar at the leading end to the go-to button at the far end.
    chat(other).callback_button(ChatRoom::main);
    std::vector<double> lefts;
    for (const char* part : {"line_avatar", "line_nick", "line_tag", "line_vip", "line_time", "goto"}) {
      const Bounds bounds = other.find(drive::Label::name, part).bounds;
      ASSERT_GT(bounds.width(), 0) << part;
      lefts.push_back(bounds.left);
    }
    // The parts are listed in reading order, so their left edges fall from part to part when the
    // row is mirrored. Lefts of 500, 400 and 300 become 300, 400 and 500 here, and one sorted
    // check serves both directions.
    if (language == Language::far) std::ranges::reverse(lefts);
    EXPECT_TRUE(std::ranges::is_sorted(lefts)) << testing::PrintToString(lefts);
  }
}

TEST_F(Chat, APersianLineOnTheStripOfAnEnglishGameKeepsItsBlanksClearOfTheNickname) {
  const std::string words = "\u0633\u0644\u0627\u0645 \u062f\u0648\u0633\u062a\u0627\u0646";
  say(player, words);
  driver.wait(2500);
  ASSERT_FALSE(chat(other).visibled());
  Handle<Text> text;
  for (const auto& seen : drive::look(other.game().engine.stage, drive::Label::text)) {
    // The strip's text holds more than the words, hence the search for a part of the label rather
    // than an equal one.
    if (seen.label.find(words) != std::string::npos) text = seen.node.as<Text>();
  }
  ASSERT_TRUE(text) << "the strip shows the line";
  const std::u32string characters = utf8::decode(text->text());
  const std::size_t first = characters.find(utf8::decode(words));
  ASSERT_NE(first, std::u32string::npos);
  // Indices count characters, not bytes. The words are 4 letters, a blank and 6 letters, so `last`
  // is first + 11, while their UTF-8 form takes 21 bytes and would overshoot.
  const std::size_t last = first + utf8::length(words);
  // Read from the right, the words end on the left; the blanks that keep the nickname's room stand further left,
  // where the nickname is, rather than between the words and the strip's far edge.
  double words_left = std::numeric_limits<double>::max();
  // A selection may come back as several boxes, so the leftmost edge is the minimum over them all.
  for (const Bounds& box : text->selection(first, last)) words_left = std::min(words_left, box.left);
  std::size_t blanks = 0;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    // The blank between the two words belongs to the message and is left out; the others are the
    // padding under test.
    if (characters[i] != U' ' || (i >= first && i < last)) continue;
    ++blanks;
    // One unit of overlap is allowed for.
    for (const Bounds& box : text->selection(i, i + 1)) EXPECT_LE(box.right, words_left + 1) << "blank " << i;
  }
  // With no padding at all, the loop above would pass without having compared anything.
  EXPECT_GT(blanks, 2u);
}

TEST_F(Chat, ARowShowsTheSendersAllianceTagOrDashesWithoutOne) {
  const std::string alias = driver.server().realm().world.alliance_of(player.game().CONFIG.user_info.id).alias;
  ASSERT_FALSE(alias.empty()) << "the veteran stands in an alliance";
  say(player, "with a tag");
  driver.wait(2500);
  // The alliance is taken away on the server between the two lines. The first row must still show
  // the tag its sender had when writing, although the rows are read only after the change.
  driver.server().realm().world.players.at(player.game().CONFIG.user_info.id).profile.alliance = 0;
  say(player, "without one");
  driver.wait(2500);
  chat(other).visible(true);

  std::vector<std::string> tags;
  for (const auto& seen : drive::look(other.game().engine.stage, drive::Label::name)) {
    if (seen.label == "line_tag") tags.push_back(seen.node.as<Text>()->text());
  }
  EXPECT_THAT(tags, testing::UnorderedElementsAre(alias, "---"));
}

TEST_F(Chat, TheOpenPanelHidesTheTaskLineUnderItUntilItFolds) {
  // The handle is taken before the panel opens, so both later checks look at the same group.
  const Handle<Group> line = player.game().SCENES.get<svcDownPanel>().task_line();
  ASSERT_TRUE(line->visible());
  player.tap_node("chat");
  EXPECT_TRUE(chat(player).visibled());
  EXPECT_FALSE(line->visible());
  player.tap_node("chat_fold");
  EXPECT_FALSE(chat(player).visibled());
  EXPECT_TRUE(line->visible());
}

TEST_F(Chat, ARoomKeepsItsNewestHundredLines) {
  // `last` is not sent: (0, 60) gives n0 to n59 and (60, 105) goes on to n104.
  const auto send = [&](int first, int last) {
    for (int i = first; i < last; ++i) chat(player).send_message(b64(fmt::format("n{}", i)), ChatRoom::main, nullptr);
  };
  send(0, 60);
  driver.wait(3000);
  send(60, 105);
  driver.wait(3000);
  const auto held = texts(other);
  // 60 and 45 lines make 105; with 100 kept, the oldest five, n0 to n4, fall out and n5 comes
  // first. The first batch alone stays below the limit, so the trimming happens while a filled
  // room grows.
  ASSERT_EQ(held.size(), svcNewChat::max_message);
  EXPECT_EQ(held.front(), "n5");
  EXPECT_EQ(held.back(), "n104");
}

TEST_F(Chat, TheGoToButtonCentresTheMapOnTheNamedSegment) {
  say(player, "go 120:480");
  other.tap_node("btn_map");
  driver.wait(2500);
  chat(other).visible(true);
  other.tap_node("goto");
  EXPECT_FALSE(chat(other).visibled());
  other.wait(2000);
  const Point centre = other.game().SCENES.get<svcWorld>().global_pos();
  // The text names segment 120:480, which get_global_pos_seg turns into map coordinates; a
  // distance below 2 allows for rounding and for where the movement comes to rest.
  EXPECT_LT(distance(centre, libWORLD::get_global_pos_seg(120, 480)), 2);
}

TEST_F(Chat, TheReportPlateAsksForTheSharedReport) {
  say(player, "BR#77");
  driver.wait(2500);
  chat(other).visible(true);
  other.wire.reply("chat.get_report", R"({"success":0})");
  // Called for its effect: the requests made so far are taken off the list, so what is read after
  // the tap comes from the tap or later.
  other.sent();
  other.tap_node("report");
  other.wait(500);
  const auto sent = other.sent();
  const auto asked = std::ranges::find(sent, "chat.get_report", &drive::Sent::name);
  ASSERT_NE(asked, sent.end());
  // The number after BR# becomes the last part of the path that is asked for.
  EXPECT_THAT(asked->path, testing::EndsWith("/user/message/77"));
  EXPECT_TRUE(other.shows(other.game().TEXTS("error_server.error_report")));
}

TEST_F(Chat, AReportThatTheServerDoesNotHaveEndsInTheFailureToast) {
  say(player, "BR#77");
  driver.wait(2500);
  chat(other).visible(true);
  // The server's own answer first, then what other servers might say of a report that they do not have.
  for (const char* reply : {"", R"({"success":1})", R"({"success":1,"battle":[]})", R"({"success":1,"battle":[{}]})",
                            R"({"success":1,"battle":[{"winner":0,"looser":0}]})"}) {
    if (*reply) other.wire.reply("chat.get_report", reply);
    // The toast of the pass before has to go, or it would satisfy the check below whatever this
    // reply did.
    other.game().MINI_TIPS.hide();
    other.tap_node("report");
    other.wait(500);
    EXPECT_TRUE(other.shows(other.game().TEXTS("error_server.error_report"))) << reply;
    // A success of 1 is not enough to open the screen: a missing battle, an empty list, an empty
    // record and one with only winner and looser must all be turned down.
    EXPECT_FALSE(other.is_open(Scene::TOTAL_REPORT)) << reply;
  }
}

TEST_F(Chat, ALinkWhoseIdIsOutOfRangeIsRefusedBeforeAsking) {
  // A number of more than twenty digits fits no 64-bit integer, so the link still gets its plate
  // but yields no id to ask for.
  say(player, "BR#99999999999999999999999999");
  driver.wait(2500);
  chat(other).visible(true);
  other.sent();
  other.tap_node("report");
  other.wait(500);
  EXPECT_THAT(other.sent(), testing::Not(testing::Contains("chat.get_report")));
  EXPECT_TRUE(other.shows(other.game().TEXTS("error_server.error_report")));
}

TEST_F(Chat, ASharedReportOpensFromItsPlateForTheOtherPlayer) {
  // The player held a siege off; the server keeps the report for whoever follows a link to it.
  auto& keeper = driver.server().realm().world.players.at(player.game().CONFIG.user_info.id);
  const std::string name = keeper.profile.nickName;
  const BattleResult siege{.typeaction = ReportKind::castle_battle,
                           .id = 9001,
                           .nik = "Raider",
                           .nik_b = name,
                           .w_name = name,
                           .l_name = "Raider"};
  // The report has to be in two places under one id, 9001: on the server, which answers whoever
  // follows the link, and in the player's own list, filled by the push below, from which it is
  // published.
  driver.server().realm().world.add_report(
      keeper, {.id = 9001, .type = 3, .date = 1, .content = to_json(siege), .winner = keeper.id});
  // Doubled braces are fmt's way to write one brace; the three single pairs take the report, the
  // winner's id and the id again inside the JSON.
  player.push(fmt::format(
      R"({{"action":"battle_at_city","success":1,"you_win":true,"data":{{"result":{},"winner":{},"looser":77}}}})",
      to_json(siege), keeper.id));

  player.game().SCENES.show<svcBattleEvents>({.type = "battles", .title = "title"});
  player.tap_picture("interface/mail/btn_thing_info.png");
  player.tap_node("publish");
  player.tap_node("main");
  driver.wait(2500);

  ASSERT_THAT(texts(other), testing::ElementsAre("BR#9001"));
  EXPECT_TRUE(other.shows_key("chat.battle")) << "the strip names a shared report";
  chat(other).visible(true);
  other.tap_node("report");
  other.wait_for(Scene::TOTAL_REPORT);
  EXPECT_TRUE(other.shows_key("mails.winner"));
  EXPECT_TRUE(other.shows(name));
  // A report opened from a link offers no way to publish it again.
  EXPECT_FALSE(other.game().SCENES.control(Scene::TOTAL_REPORT, "publish"));
}

TEST_F(Chat, AFetchThatNeverEndsIsGivenUpAndTheNextOneGoes) {
  // The delay stands for a reply that never comes, which holds as long as 2500 +
  // ChatQueue::timeout + 3000 stays below 60,000; with a longer timeout the delayed reply itself
  // could bring the line.
  player.wire.delay("chat.get_main", 60'000);
  driver.wait(2500);
  say(other, "late but here");
  driver.wait(ChatQueue::timeout + 3000);
  EXPECT_THAT(texts(player), testing::ElementsAre("late but here"));
}

TEST_F(Chat, ATearDownWhileAFetchIsOnTheWireDrawsNothingOfItAndTheQueueGoesOn) {
  say(other, "before");
  driver.wait(2500);
  // Both fetches are slowed, so whichever one is under way when hide() comes is still waiting for
  // its reply.
  player.wire.delay("chat.get_main_last", 1000);
  player.wire.delay("chat.get_main", 1000);
  driver.wait(2000);
  chat(player).hide();
  driver.wait(3000);
  // By now the 1000 ms delays have run out, so a late reply has had its chance to draw into the
  // room that was torn down.
  EXPECT_TRUE(chat(player).lines(ChatRoom::main).empty());
  auto& panel = player.game().SCENES.get<svcDownPanel>();
  panel.create_chat();
  driver.wait(2500);
  // A fetch left marked as running would block the queue and leave the rebuilt room empty.
  EXPECT_THAT(texts(player), testing::ElementsAre("before"));
}

}  // namespace
}  // namespace brisolt
