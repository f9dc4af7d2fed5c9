/*
 * Puts dialogs straight into CONFIG.prm_dialogs, shows the chat list over them and checks the rows
 * on screen or the requests that taps send. open() fills the dialogs before it shows the scene.
 * The tests of rows and taps share the two dialogs of two(), with ids 7 and 9.
 */
#include "chat/svc_list_chats.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "support/journey.h"

namespace brisolt {
namespace {

class DialogList : public Journey {
 protected:
  void open(Dialogs dialogs) {
    game().CONFIG.prm_dialogs = std::move(dialogs);
    game().SCENES.show<svcListChats>();
    player.wait(300);
  }

  // Dialog 9 is newer by 50 seconds, so it must stand above 7 although only 7 has unread mail. The
  // alias "0" means no tag, and the author 1 in `who` puts the "you" text before the last mail.
  Dialogs two() const {
    const Seconds now = game().now();
    return {.unread = {{7, 3}, {9, 0}},
            .time = {{7, now - 100}, {9, now - 50}},
            .nickname = {{7, "Olek"}, {9, "Mira"}},
            .mails = {{7, "hi"}, {9, "bye"}},
            .who = {{7, 7}, {9, 1}},
            .alias = {{7, "OAK"}, {9, "0"}}};
  }
};

TEST_F(DialogList, RowsGoNewestFirstWithTheirUnreadCountTagAndAuthor) {
  open(two());
  const auto mira = player.find(drive::Label::text, "Mira");
  const auto olek = player.find(drive::Label::text, "(OAK) Olek");
  EXPECT_LT(mira.bounds.center().y, olek.bounds.center().y);
  EXPECT_TRUE(player.shows("+3"));
  EXPECT_TRUE(player.shows(game().TEXTS("mails.you") + "bye"));
  EXPECT_TRUE(player.shows("hi"));
  EXPECT_TRUE(player.shows_picture("interface/mail/dialog_bar_blue.jpg"));
}

TEST_F(DialogList, WithoutDialogsItSaysSo) {
  open({});
  EXPECT_TRUE(player.shows_key("chat.no_dialogs"));
}

TEST_F(DialogList, ARefusedDeleteKeepsTheListAndTapsWaitAfterAnAction) {
  open(two());
  player.wire.reply("mails.delete", R"({"success":0})");
  player.tap_node("delete_7");
  player.wait(500);
  EXPECT_EQ(game().CONFIG.prm_dialogs.nickname.size(), 2);
  EXPECT_TRUE(player.shows("(OAK) Olek"));

  // Drops the requests sent so far, the delete among them, so that the next check sees only what
  // the tap on dialog 9 causes.
  player.sent();
  player.tap_node("dialog_9");
  player.wait(500);
  EXPECT_TRUE(player.sent().empty());  // Still within the three seconds.
  // With the 1000 ms already waited, this puts the second tap past the end of the lock.
  player.wait(svcListChats::tap_lock_time);
  player.tap_node("dialog_9");
  player.wait(500);
  const auto sent = player.sent();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.front().name, "mails.get_dialog");
  EXPECT_EQ(sent.front().field("ido"), "9");
}

}  // namespace
}  // namespace brisolt
