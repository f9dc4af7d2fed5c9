/*
 * Plays the tavern's dice game through the client's own buttons and checks it against the test
 * server behind it. A game runs from the start button through a first throw to a choice, where the
 * player doubles, rethrows or skips, and then to a result that changes the gold and is logged. The
 * fixture opens the table by way of the tavern, and its helpers reach both the client's screen and
 * the server's record of the same table. Several tests delay or replace replies on the wire, so
 * their waits are tied to the moment a request leaves.
 */
#include <fmt/ranges.h>

#include <span>

#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "economy/rewards/lib_logs.h"
#include "economy/rewards/rules/task_event.h"
#include "events/svc_poker.h"
#include "server/realm.h"
#include "support/journey.h"
#include "town/lib_town.h"
#include "town/view/svc_ship.h"
#include "ui/kit/svc_mini_tips.h"
#include "ui/kit/value_slider.h"

namespace brisolt {
namespace {

using testing::Contains;
using testing::Field;

/// From the press of start to the choice of dice.
constexpr Millis first_round = 8600;
/// From the result to the screen built anew.
constexpr Millis to_next_game = 4300;

class Poker : public Journey {
 protected:
  svcPoker& poker() const { return game().SCENES.get<svcPoker>(); }
  // The server's own record of the signed-in player's table. Writing through it changes the server
  // alone; the client's screen keeps its own copy.
  server::PokerTable& table() {
    return driver.server().realm().world.players.at(game().CONFIG.user_info.id).events.poker;
  }
  void enter() {
    game().libTOWN.tavern_build();
    ASSERT_TRUE(player.is_open(Scene::TAVERN));
    player.tap_node("game_1");
    player.wait_for(Scene::GAME_POKER);
    player.wait(300);
  }
  void bet(std::int64_t amount) {
    player.tap_node("poker_bet");
    player.wait(500);
    // The slider is set directly instead of being dragged, so the amount is exact; the accept
    // button then makes it the bet.
    game().SCENES.control(Scene::GAME_POKER, "poker_slider").as<ValueSlider>()->set(amount);
    player.tap_node("poker_accept");
    player.wait(800);
  }
  std::vector<std::string> lists_sent() {
    std::vector<std::string> lists;
    for (const auto& request : player.sent()) {
      // A transfer without a list is noted as "?", so it still counts as a request and cannot pass
      // for an empty list.
      if (request.name == "poker.getPokerTransfer") lists.push_back(request.field("list").value_or("?"));
    }
    return lists;
  }
};

TEST_F(Poker, AGameLeftAfterItsFirstThrowIsRestoredThenDoubledRethrownAndSettled) {
  enter();
  EXPECT_TRUE(game().ship.stop_sound);
  bet(2000);
  EXPECT_EQ(poker().bet(), 2000);
  const Amount gold = game().CONFIG.res.of("gold");

  player.tap_node("poker_start");
  player.wait(first_round);
  ASSERT_TRUE(poker().choosing());
  // Kept by value, because the table is left and built again before the two are compared.
  const poker::Session thrown = poker().session();
  player.tap_node("back");
  player.wait(300);
  ASSERT_TRUE(player.is_open(Scene::TAVERN));
  EXPECT_TRUE(game().ship.stop_sound);

  player.tap_node("game_1");
  player.wait_for(Scene::GAME_POKER);
  player.wait(500);
  ASSERT_TRUE(poker().choosing());
  EXPECT_EQ(poker().session().user, thrown.user);
  EXPECT_TRUE(player.shows_key("tavern.reroll"));

  player.tap_node("poker_double");
  player.wait(800);
  EXPECT_EQ(poker().bet(), 4000);
  player.tap_node("die_1");
  player.tap_node("die_3");
  // Drops the requests gathered so far, so that what is read after the tap belongs to the rethrow.
  player.sent();
  player.tap_node("poker_reroll");
  player.wait(600);
  // The dice are named from 1 but sent from 0: die_1 and die_3 go out as "0,2".
  EXPECT_EQ(lists_sent(), std::vector<std::string>{"0,2"});
  driver.wait_until("the result", [&] { return bool(game().SCENES.control(Scene::GAME_POKER, "poker_amount")); });

  // The throw is not fixed, so the expected gold is worked out from the points. The gold was read
  // before the start, so the change covers the whole game at the doubled bet: 4000 up, 4000 down,
  // or nothing on a draw.
  const poker::Session settled = poker().session();
  const auto result = poker::result_of(settled.pts_user, settled.pts_npc);
  const Amount change = result == poker::Result::win ? 4000 : result == poker::Result::loss ? -4000 : 0;
  player.wait(to_next_game);
  EXPECT_EQ(game().CONFIG.res.of("gold"), gold + change);
  EXPECT_THAT(game().LOG.events, Contains(Field(&TaskEvent::type, "poker")));
  EXPECT_FALSE(poker().choosing());
  EXPECT_FALSE(poker().session().waiting());
}

TEST_F(Poker, TheResultsAmountAndWingsStandCentredUnderItsToastOnEveryScreen) {
  struct Screen {
    Size size;
    Language language;
  };
  // Two proportions, 1080 by 1920 and the squarer 1536 by 2048, the latter in both languages. The
  // centres may differ by 1% of the width: 10.8 on the first screen, 15.36 on the others.
  for (const auto& [size, language] :
       {Screen{{1080, 1920}, Language::international}, Screen{{1536, 2048}, Language::international},
        Screen{{1536, 2048}, Language::far}}) {
    Client& client = driver.add_client({.language = language, .size = size});
    client.sign_in();
    Game& game = client.game();
    game.libTOWN.tavern_build();
    client.tap_node("game_1");
    client.wait_for(Scene::GAME_POKER);
    client.wait(300);
    client.tap_node("poker_start");
    client.wait(first_round);
    client.tap_node("poker_skip");
    driver.wait_until("the result", [&] { return bool(game.SCENES.control(Scene::GAME_POKER, "poker_result")); });

    const Bounds result = game.SCENES.control(Scene::GAME_POKER, "poker_result")->screen_bounds();
    const Bounds toast = game.MINI_TIPS.GUI.bg->screen_bounds();
    EXPECT_NEAR(result.center().x, toast.center().x, size.width * 0.01)
        << "the wings reach as far to either side of the toast, on " << size.width << " by " << size.height;
    EXPECT_GT(result.width(), toast.width()) << "and stand beyond its ends";
  }
}

TEST_F(Poker, ThrowsAreTimedFromTheirRequestsAndALateReplyHoldsThemBack) {
  enter();
  // The checks below stand 100 ms to either side of each event, so no pause of the player's own
  // may be added to the waits.
  player.pause = 0;
  // Counts by the start of a picture's name: the bare "_k" prefix counts dice of any face, a full
  // file name just one face.
  const auto dice_on_board = [&](const std::string& faces) {
    return std::ranges::count_if(player.pictures(),
                                 [&](const std::string& picture) { return picture.starts_with(faces); });
  };
  const auto result_shown = [&] { return bool(game().SCENES.control(Scene::GAME_POKER, "poker_amount")); };

  // The first dice fall a second after the start is sent, but never before its reply has come.
  player.wire.delay("poker.getPokerStart", 2500);
  player.tap_node("poker_start");
  player.wait(2400);
  EXPECT_EQ(dice_on_board("games/poker/_k"), 0);
  player.wait(200);
  EXPECT_EQ(dice_on_board("games/poker/_k"), 5);
  driver.wait_until("the second round", [&] { return poker().choosing(); });

  // After a skip the menu fades for 200 ms: the keeper's die comes 1.2 s and the result 4.2 s after the request.
  const poker::Session thrown = poker().session();
  // The new face must differ from the keeper's first die, or the change could not be seen: a 6
  // becomes 5, anything else becomes 6. That face may already lie elsewhere on the board, hence
  // the count taken before and the check for one more.
  const int face = thrown.npc[0] == 6 ? 5 : 6;
  const std::string new_face = fmt::format("games/poker/_k{}.png", face);
  const auto before = dice_on_board(new_face);
  // This reply stands in for the server's. It changes the keeper's first die, keeps the other dice
  // as thrown, and has the keeper ahead by 7 points to 3.
  player.wire.reply("poker.getPokerTransfer",
                    fmt::format(R"({{"success":1,"session":{{"bet":{},"turns":{},"user":[{}],"pts_user":3,)"
                                R"("npc":[{},{}],"npc_change":[{},0,0,0,0],"pts_npc":7,"stage":2}}}})",
                                thrown.bet, thrown.turns, fmt::join(thrown.user, ","), face,
                                fmt::join(std::span(thrown.npc).subspan(1), ","), face));
  player.tap_node("poker_skip");
  // Measured from the skip, the checks fall at 1100 and 1300 ms around the die due at 1200, then
  // at 4100 and 4300 ms around the result due at 4200.
  player.wait(1100);
  EXPECT_EQ(dice_on_board(new_face), before);
  player.wait(200);
  EXPECT_EQ(dice_on_board(new_face), before + 1);
  player.wait(2800);
  EXPECT_FALSE(result_shown());
  player.wait(200);
  EXPECT_TRUE(result_shown());

  // The server never saw that skip, so the table opens again on the second round; this time its reply is late.
  driver.wait_until("the table opened again", [&] { return poker().choosing(); });
  player.wire.delay("poker.getPokerTransfer", 6000);
  player.tap_node("poker_skip");
  // By 5900 ms the usual 4.2 s are long past, so it is the reply, due at 6000, that holds the
  // result back.
  player.wait(5900);
  EXPECT_FALSE(result_shown());
  player.wait(5000);
  EXPECT_TRUE(result_shown());
}

TEST_F(Poker, ASkipsReplyForTheKeeperAloneLeavesThePlayersPointsToDecideTheGame) {
  enter();
  player.tap_node("poker_start");
  player.wait(first_round);
  ASSERT_TRUE(poker().choosing());
  const poker::Session thrown = poker().session();
  // The keeper gets 0 points below, so the player wins just if these points are above 0 and
  // survive the reply.
  ASSERT_GT(thrown.pts_user, 0);
  // The reply leaves out the user's dice and points, the bet and the turns; the session must keep
  // what it had for them and not fall back to zero.
  player.wire.reply("poker.getPokerTransfer",
                    fmt::format(R"({{"success":1,"session":{{"npc":[{}],"npc_change":[0,0,0,0,0],"pts_npc":0}}}})",
                                fmt::join(thrown.npc, ",")));
  player.tap_node("poker_skip");
  driver.wait_until("the result", [&] { return bool(game().SCENES.control(Scene::GAME_POKER, "poker_amount")); });
  EXPECT_EQ(poker().session().user, thrown.user);
  EXPECT_EQ(poker().session().pts_user, thrown.pts_user);
  player.wait(100);
  EXPECT_TRUE(player.shows_key("opermap.capt_winner"));
  EXPECT_EQ(game().LOG.events.back().result, "win");
}

TEST_F(Poker, WithNoAttemptsLeftStartSendsNothingAndOffersMoreForRubies) {
  // Set before the table is opened, so that the client learns of it on entering.
  table().turns = 0;
  enter();
  player.sent();
  player.tap_node("poker_start");
  player.wait(200);
  EXPECT_TRUE(player.shows_key("tavern.start_error"));
  // Two seconds in all, so that a start sent late would be caught too.
  player.wait(1800);
  EXPECT_TRUE(player.sent().empty());
  const Amount rubies = game().CONFIG.res.of("ruby");
  player.tap_node("poker_buy");
  player.wait(2500);
  EXPECT_EQ(poker().attempts(), poker::attempts_bought);
  EXPECT_EQ(game().CONFIG.res.of("ruby"), rubies - poker::attempts_price);
}

TEST_F(Poker, ChoosingNoDiceSendsNothingAndTheBackKeyGivesTheTownItsSound) {
  enter();
  player.tap_node("poker_start");
  player.wait(first_round);
  player.sent();
  player.tap_node("poker_reroll");
  player.wait(300);
  EXPECT_TRUE(lists_sent().empty());
  EXPECT_TRUE(player.shows_key("tavern.reroll_error"));
  // Unlike the button on the screen, which returns to the tavern with the town still silent, the
  // key leaves both scenes and lets the ship sound again.
  player.back();
  player.wait(300);
  EXPECT_FALSE(player.is_open(Scene::GAME_POKER));
  EXPECT_FALSE(player.is_open(Scene::TAVERN));
  EXPECT_FALSE(game().ship.stop_sound);
}

TEST_F(Poker, AFailedThrowShowsItsToastAndOpensTheTableAfresh) {
  enter();
  // Changed after the table is open and on the server alone, so the client still sends the start
  // and the refusal is the server's: an attempt is left, but no gold covers the bet of 1000.
  table().turns = 1;
  table().bet = 1000;
  driver.server().realm().world.players.at(game().CONFIG.user_info.id).res["gold"] = 0;
  player.tap_node("poker_start");
  player.wait(300);
  EXPECT_TRUE(player.shows_key("error_server.error_poker_round_1"));
  EXPECT_TRUE(player.is_open(Scene::GAME_POKER));
  EXPECT_FALSE(poker().choosing());
  // Waits as long as a whole first round, to show that no throw turns up after the refusal.
  player.wait(first_round);
  EXPECT_FALSE(poker().choosing());
  EXPECT_THAT(game().LOG.events, testing::Not(Contains(Field(&TaskEvent::type, "poker"))));
}

}  // namespace
}  // namespace brisolt
