/*
 * Pushes messages from the server into a running game and checks what the client does: which
 * requests it sends, what it shows and how its state changes. The `player` of the journey stands
 * on both sides, putting messages on the wire and tapping the screen, while `game()` gives direct
 * access to the state. `player.sent()` hands over the requests made since it was last called, so
 * the tests also call it just to clear the list before the part they measure.
 */
#include <ranges>

#include "core/game.h"
#include "core/lib_exit_game.h"
#include "core/net/lib_api.h"
#include "core/state/building.h"
#include "core/state/config.h"
#include "economy/rewards/lib_logs.h"
#include "support/journey.h"

namespace brisolt {
namespace {

using testing::Contains;
using testing::IsEmpty;

using Pushes = Journey;

TEST_F(Pushes, ThoseThatOnlyGiveNoticeMakeTheClientAsk) {
  const std::pair<const char*, const char*> cases[] = {
      {"update_rss", "users.get_rss"},     {"update_pwr", "users.power_get"},
      {"change_alliance", "clan.myinfo"},  {"hange_right_in_alliance", "clan.myinfo"},
      {"new_sys_msg", "mails.get_number"}, {"newmail", "mails.get_premail"},
  };
  for (const auto& [action, request] : cases) {
    player.push(fmt::format(R"({{"action":"{}","success":1}})", action));
    EXPECT_THAT(player.sent(), Contains(request)) << action;
  }
}

TEST_F(Pushes, ThoseThatComeFasterThanTheAnswersAskOnceMore) {
  // A hundred notices while the first answer is late: one request on the wire, and one more after it.
  const auto asked_after_a_hundred = [&](std::string_view action, const std::string& request) {
    // Drops the requests made so far, so that the count below covers this action alone.
    player.sent();
    // The answer takes 1000 ms, long enough for all hundred notices to come in while it is
    // awaited.
    player.wire.delay(request, 1000);
    for (int push = 0; push < 100; ++push) player.wire.push(fmt::format(R"({{"action":"{}","success":1}})", action));
    // Long enough for the late answer and for the request that follows it.
    player.wait(3000);
    return std::ranges::count(player.sent(), request, &drive::Sent::name);
  };
  const std::pair<const char*, const char*> cases[] = {
      {"update_rss", "users.get_rss"},     {"update_pwr", "users.power_get"}, {"change_alliance", "clan.myinfo"},
      {"new_sys_msg", "mails.get_number"}, {"newmail", "mails.get_premail"},  {"update_reports", "users.get_events"},
  };
  // One request for the first notice and one for the other ninety-nine together. A count of 1
  // would mean that the news after the first request was lost.
  for (const auto& [action, request] : cases) EXPECT_EQ(asked_after_a_hundred(action, request), 2) << action;

  // Two buildings at work, each of which the town reads again. The first answers may tell that a building is done,
  // which the second round then leaves alone.
  for (auto& [id, building] : game().CONFIG.buildings | std::views::take(2)) building.state = BuildingState::IN_UPGRADE;
  // Two requests in the first round and none, one or two in the second, hence 2 to 4.
  EXPECT_THAT(asked_after_a_hundred("update_builds", "building.get"), testing::AllOf(testing::Ge(2), testing::Le(4)));

  // The scout's parameters are asked for with his screen open, so it is opened first.
  player.tap_node("btn_map");
  player.tap_node("scout");
  ASSERT_TRUE(player.is_open(Scene::SCOUT));
  EXPECT_EQ(asked_after_a_hundred("update_scout", "scout.get_scout_params"), 2);

  game().CONFIG.arms.list.pop_back();  // Room for one more army, which the player's armies are read again for.
  EXPECT_EQ(asked_after_a_hundred("new_army_user", "users.getArmies"), 2);
}

TEST_F(Pushes, ARefreshThatALogoutLeftOnTheWireHoldsNoneOfTheNextSignIn) {
  // The answer comes 20 s later, well after the logout and the next sign-in.
  player.wire.delay("users.get_rss", 20'000);
  player.push(R"({"action":"update_rss"})");
  // The first notice is still unanswered, so this one waits behind it.
  player.push(R"({"action":"update_rss"})");
  game().libEXIT.start({});
  player.wait(1000);
  player.sign_in();
  // Signing in sends requests of its own; clearing them leaves only what the next push causes.
  player.sent();
  player.push(R"({"action":"update_rss"})");
  EXPECT_THAT(player.sent(), Contains("users.get_rss"));
  // Passes the 20 s mark, so the answer from before the logout arrives in the new session.
  player.wait(25'000);
  EXPECT_EQ(std::ranges::count(player.sent(), "users.get_rss", &drive::Sent::name), 0)
      << "what waited behind the late one went with the logout";
}

TEST_F(Pushes, NoneDoesHarmWithoutItsFields) {
  // Comparing the written-out JSON catches a change in any saved field of the items and the
  // castle.
  const std::string before = to_json(game().CONFIG.items) + to_json(game().CONFIG.world.my_castle);
  for (const char* action : {"tick", "connect", "army_cs", "moveToHome", "getArmy", "mine_time", "ARMY_IN_CITY",
                             "castle_teleport", "army_limit", "system_message", "new_user_lvl", "battle",
                             "lost_wounded", "lair_loot", "scout_msg", "get_by_name_list", "emotion", "unheard_of"}) {
    player.push(fmt::format(R"({{"action":"{}","success":1}})", action));
  }
  EXPECT_EQ(to_json(game().CONFIG.items) + to_json(game().CONFIG.world.my_castle), before);
  EXPECT_TRUE(player.is_open(Scene::TOWN));
  EXPECT_THAT(player.missing(), IsEmpty());
}

TEST_F(Pushes, OnlyAVictoryOutsideAMineBringsItsItemsAndItsTaskEvent) {
  const Id army = game().CONFIG.arms.selected()->id;
  // The last number is the gain expected in both the item count and the task events: 1 when the
  // selected army wins a `battle`, 0 when another wins or the fight is at a mine.
  const std::tuple<const char*, Id, int> cases[] = {
      {"battle", army, 1}, {"battle", -7, 0}, {"battle_at_mine", army, 0}};
  for (const auto& [action, winner, gain] : cases) {
    const Amount items = game().CONFIG.items.items.of(30);
    const auto events = std::ssize(game().LOG.events);
    // `result` goes in as a string that itself holds JSON, not as a nested object.
    player.push(JsonObject()
                    .set("action", action)
                    .set("winner", winner)
                    .set("looser", -3)
                    .set("result", R"({"typeaction":1,"kind":4,"level":2,"item":[30]})")
                    .to_json());
    EXPECT_EQ(game().CONFIG.items.items.of(30), items + gain) << action << winner;
    EXPECT_EQ(std::ssize(game().LOG.events), events + gain) << action << winner;
  }
}

TEST_F(Pushes, ARefusedTeleportGivesThePotionBack) {
  // With none left at the start, the single potion found afterwards can only be the one given
  // back.
  game().CONFIG.items.items.erase(40);
  player.push(R"({"action":"castle_teleport","success":0})");
  EXPECT_EQ(game().CONFIG.items.items.of(40), 1);
  EXPECT_TRUE(player.shows_key("error_server.teleport_denied"));

  // The coordinates come once as a number and once as a string, and both must be read.
  player.push(R"({"action":"castle_teleport","success":1,"posX":852,"posY":"246"})");
  EXPECT_EQ(game().CONFIG.world.my_castle->position(), (Point{852, 246}));
}

TEST_F(Pushes, ANewArmyIsAnnouncedOnlyWhereThereIsRoomAndJoinsAtTheNextConnect) {
  // The army list is still full here, so the push is passed over without a notice.
  player.push(R"({"action":"new_army_user"})");
  EXPECT_FALSE(player.is_open(Scene::NOTICE));

  game().CONFIG.arms.list.pop_back();
  player.push(R"({"action":"new_army_user"})");
  EXPECT_TRUE(player.shows_key("error_server.new_army"));
  // Still the two armies left by `pop_back`: the push only announces the new one and doesn't add
  // it.
  EXPECT_EQ(game().CONFIG.arms.list.size(), 2u);
}

TEST_F(Pushes, AnInvitationSendsTheSelectedArmy) {
  player.push(R"({"action":"gathering","success":1,"id":55,"name":"Добрыня"})");
  EXPECT_TRUE(player.shows("Добрыня"));
  player.tap_key("gathring.q1.4");
  const auto sent = player.sent();
  // The order must carry the invitation's id, 55, and the id of the selected army. Fields of a
  // sent request are compared as text.
  const auto order = std::ranges::find(sent, "moveToGathering", &drive::Sent::name);
  ASSERT_NE(order, sent.end());
  EXPECT_EQ(order->field("gathering"), "55");
  EXPECT_EQ(order->field("army"), std::to_string(game().CONFIG.arms.selected()->id));
}

TEST_F(Pushes, TheVipBonusesEndWithTheVipPeriod) {
  player.wire.reply("users.get_bonuses",
                    R"({"success":1,"bonus":{"vip":{"key":900},"vipindustry":{"key":1},"attack":{"key":2}}})");
  game().api.update_bonuses();
  player.wait(200);
  EXPECT_FALSE(game().CONFIG.bonus.contains("vip"));
  // The `vip` entry itself is dropped, but its 900 replaces the 1 of `vipindustry`. `attack` isn't
  // a VIP bonus and keeps its 2.
  EXPECT_EQ(game().CONFIG.bonus.of("vipindustry").key, 900);
  EXPECT_EQ(game().CONFIG.bonus.of("attack").key, 2);
}

}  // namespace
}  // namespace brisolt
