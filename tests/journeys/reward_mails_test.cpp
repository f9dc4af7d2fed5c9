/*
 * Takes gifts out of reward mails, one by one and all at once, and checks that gold, counter,
 * buttons and list agree. The mails are reached through the mail window, whose own counter has to
 * follow what happens in the list. Refused requests must leave everything in place and the buttons
 * usable.
 */
#include "chat/svc_game_events_msg.h"
#include "chat/svc_mails.h"
#include "core/state/config.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/stage.h"
#include "engine/scene/text.h"
#include "server/realm.h"
#include "server/server.h"
#include "support/journey.h"

namespace brisolt {
namespace {

class RewardMails : public Journey {
 protected:
  svcGameEventsMsg& screen() const { return game().SCENES.get<svcGameEventsMsg>(); }
  Amount gold() const { return game().CONFIG.res.of("gold"); }
  server::Player& me() { return driver.server().realm().world.players.at(game().CONFIG.user_info.id); }

  void open() {
    game().SCENES.show<svcMails>();
    player.wait(500);
    player.tap_node("btn_reward");
    player.wait_for(Scene::GAME_EVENTS_MSG);
  }

  // Each open mail has a button named after its id, so its absence shows that the mail was taken.
  bool has_button(std::int64_t id) const {
    return static_cast<bool>(game().engine.stage.root()->find(fmt::format("take_{}", id)));
  }

  std::vector<bool> taken() const {
    std::vector<bool> marks;
    for (const RewardMail& mail : screen().mails()) marks.push_back(mail.taken);
    return marks;
  }

  // The first mail not yet taken, or 0 when none is left.
  std::int64_t first_open_mail() const {
    for (const RewardMail& mail : screen().mails()) {
      if (!mail.taken) return mail.id;
    }
    return 0;
  }
};

TEST_F(RewardMails, OneIsTakenThenAllAndTheGoldRisesAsTheCounterEmpties) {
  open();
  // Of six mails four are still open, so two were taken before the test began.
  ASSERT_EQ(screen().mails().size(), 6);
  EXPECT_EQ(game().CONFIG.indicator.mail_reward, 4);
  EXPECT_EQ(game().SCENES.get<svcMails>().GUI.count_reward->text(), "4");
  EXPECT_TRUE(screen().GUI.take_all->visible());
  EXPECT_TRUE(player.shows_picture("interface/mail/fiol_bar.jpg"));

  const Amount before = gold();
  const std::int64_t first = first_open_mail();
  player.tap_node(fmt::format("take_{}", first));
  player.wait(1500);
  EXPECT_EQ(gold(), before + 25'000);
  EXPECT_EQ(game().CONFIG.indicator.mail_reward, 3);
  EXPECT_FALSE(has_button(first));
  EXPECT_TRUE(screen().GUI.take_all->visible());  // Single takes leave it.

  player.sent();
  // The reply is held for three seconds, so that the second tap falls while the first request is
  // still unanswered.
  player.wire.delay("mails.get_reward_all", 3000);
  player.tap_node("take_all");
  player.tap_node("take_all");  // Before the answer: nothing more goes.
  player.wait(3500);
  int sent = 0;
  for (const auto& request : player.sent()) sent += request.name == "mails.get_reward_all" ? 1 : 0;
  EXPECT_EQ(sent, 1);
  // The single take gave 25,000 and the rest add 80,000 and 150,000, together the 255,000 checked
  // again at the end. A gift paid twice would show here.
  EXPECT_EQ(gold(), before + 25'000 + 80'000 + 150'000);
  // Rubies are compared with the server's own figure, so the client has to have taken over the
  // whole answer, not just the gold.
  EXPECT_EQ(game().CONFIG.res.of("ruby"), me().res.of("ruby"));
  EXPECT_EQ(game().CONFIG.indicator.mail_reward, 0);
  EXPECT_EQ(game().SCENES.get<svcMails>().GUI.count_reward->text(), "");
  EXPECT_FALSE(screen().GUI.take_all->visible());
  EXPECT_EQ(taken(), std::vector<bool>(6, true));

  // Opened again with nothing left to take, it has no take-all button; clearing empties the list.
  player.game().SCENES.hide(Scene::GAME_EVENTS_MSG);
  open();
  EXPECT_FALSE(screen().GUI.take_all->visible());
  player.tap_node("clear");
  player.wait(500);
  EXPECT_TRUE(screen().mails().empty());
  EXPECT_EQ(gold(), before + 255'000);
}

TEST_F(RewardMails, FailuresLeaveTheListAndTheButtonsWorkAgain) {
  open();
  const std::size_t held = screen().mails().size();

  player.wire.reply("mails.get_reward_all", R"({"success":0})");
  player.tap_node("take_all");
  player.wait(500);
  EXPECT_TRUE(player.shows_key("error_server.error_get_reward_all"));
  EXPECT_TRUE(screen().GUI.take_all->visible());
  EXPECT_EQ(screen().mails().size(), held);

  const std::int64_t first = first_open_mail();
  // A prepared reply serves one request, so the later tap on the same button reaches the server
  // and succeeds.
  player.wire.reply("mails.get_reward", R"({"success":0})");
  player.tap_node(fmt::format("take_{}", first));
  player.wait(500);
  ASSERT_TRUE(has_button(first));
  player.wire.reply("mails.delete_reward", R"({"success":0})");
  player.tap_node("clear");
  player.wait(500);
  // Neither the refused take nor the refused clearing may shorten the list.
  EXPECT_EQ(screen().mails().size(), held);

  player.tap_node(fmt::format("take_{}", first));  // Refused once, it can be tapped again.
  player.wait(1500);
  EXPECT_FALSE(has_button(first));
}

}  // namespace
}  // namespace brisolt
