/*
 * Sends armies across the map and follows them through their states, from the order to the return
 * home. A test gives an order as a guest, runs the server until the army reaches the expected
 * state, and then compares the pushes and reports the guests received with the live world. Many
 * tests chain several such steps, so each order depends on the state in which the last one left
 * the army.
 */
#include "military/reports/rules/norm_battle.h"
#include "server/players/holdings.h"
#include "server/server_fixture.h"
#include "server/tables/item_ids.h"
#include "server/world/sites.h"

namespace brisolt::server {
namespace {

using enum ArmyState;

class Marches : public ServerTest {
 protected:
  // The army is looked up in the world at each call, so a test can go on using this after a
  // restart, where a reference kept from before could not be relied on.
  FieldArmy& army(std::size_t index = 0) { return *world().armies_of(anna.id).at(index); }

  // The name must exist, as the result of the search is dereferenced unchecked. The search only
  // yields the key; at() then gives a reference through which the player can be changed.
  Player& bot(std::string_view name) {
    const auto& players = world().players;
    return world().players.at(
        std::ranges::find(players, name, [](const auto& each) { return each.second.profile.nickName; })->first);
  }

  // Level 0 fits any level. The first match is returned as a copy, so its id and kind can still be
  // used once the site has been beaten and removed. A match must exist.
  Site site(SiteType type, int level = 0) {
    const auto fits = [&](const auto& each) {
      return each.second.type == type && (level == 0 || each.second.level == level);
    };
    return std::ranges::find_if(world().sites, fits)->second;
  }

  // The target goes out under both names, so that one helper serves attacks as well as joining a
  // group. Orders without a target, such as the one to go home, leave it 0.
  void order(std::string_view action, Id target = 0, std::size_t index = 0) {
    command(anna, action, JsonObject().set("army", army(index).id).set("attack", target).set("gathering", target));
  }

  /// Then a moment more, for the pushes.
  void run_until(const FieldArmy& army, ArmyState state) {
    // The state is looked at once a second, for 600 seconds at most, and a state the army already
    // has ends the loop at once. The army is taken by reference, since its state changes while the
    // server runs.
    for (int seconds = 0; army.state != state && seconds < 600; ++seconds) run(second);
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_EQ(army.state, state);
    run(1500);
  }

  Reply use(ItemId item, Id target, Point place = {}) {
    return ask(anna.did, cgi.users.useItem, {{"id", item}, {"target", target}, {"x", place.x}, {"y", place.y}});
  }

  static BattleReport report(const Guest& guest, std::string_view action) {
    return norm_battle(guest.last(action).json, 0).value().report;
  }

  Guest& anna = join("anna");
};

TEST_F(Marches, AMarchIsSeenByOthersAndOutlivesARestart) {
  const Guest& boris = join("boris");
  const Point home = player(anna).castle;
  const Point goal = home + Point{1000, 0};
  command(anna, "move", JsonObject().set("army", army().id).set("x", goal.x).set("y", goal.y));
  EXPECT_EQ(anna.last("army_cs").get<Seconds>("time"), 10);

  run(4 * second);
  const Json seen = boris.seen(10, army().id);
  // 1000 units in 10 seconds make 100 a second. The range of 390 to 510 therefore allows for 3.9
  // to 5.1 seconds of marching.
  EXPECT_NEAR(read_as<Point>(seen["d"])->x, home.x + 450, 60);
  EXPECT_EQ(read_as<Point>(seen["e"]), goal);
  EXPECT_EQ(read_as<Point>(seen["f"]), (Point{1, 0}));

  restart();
  run_until(army(), IDLE);
  EXPECT_EQ(army().to, goal);
}

TEST_F(Marches, AWonFightBringsWoundedLootAndExperience) {
  const Site monster = site(SiteType::monster, 9);
  const Resources before = player(anna).res;
  const Amount soldiers = army().chunk.total();
  order("moveToAttack", monster.id);
  run_until(army(), BATTLE);
  EXPECT_EQ(read_as<int>(anna.seen(100, army().id)["n"]), monster.kind);
  // An army in battle cannot be called back; the order is answered with success 0 and the fight
  // goes on.
  order("moveToHome");
  EXPECT_EQ(anna.last("moveToHome").get<int>("success"), 0);

  run_until(army(), BACK_HOME);
  const BattleReport won = report(anna, "battle");
  EXPECT_EQ(won.winner, army().id);
  EXPECT_GT(won.result.exp, 0);
  EXPECT_FALSE(anna.seen(10, monster.id));

  const Amount wounded = won.result.wounded.total();
  // The potion heals 100, so there must be more wounded than that for the exact difference below
  // to hold.
  ASSERT_GT(wounded, 100);
  EXPECT_TRUE(use(item::potion_heal_s, army().id).succeeded());
  EXPECT_EQ(army().wounded.total(), wounded - 100);
  EXPECT_FALSE(use(item::potion_heal_s, army(1).id).succeeded());

  run_until(army(), DEFENSE);
  EXPECT_EQ(anna.last("ARMY_IN_CITY").get<Id>("army"), army().id);
  // Once home, only the lost are missing from the ranks; the wounded are counted among the
  // soldiers again.
  EXPECT_EQ(army().chunk.total(), soldiers - won.result.lost.total());
  // The loot travels in the army's pack and is added to the player's resources by this request.
  const auto after = ask(anna.did, cgi.units.resetBackPack, {}, army().id).get<Resources>("resources");
  EXPECT_GT(won.result.resources.of("wood"), 0);
  EXPECT_EQ(after->of("wood"), before.of("wood") + won.result.resources.of("wood"));
}

TEST_F(Marches, ABossKeepsItsWoundsAndTheBeatenArmyFleesUntilItIsRallied) {
  const Site boss = site(SiteType::monster, 8);
  ASSERT_TRUE(is_boss(boss));
  order("moveToAttack", boss.id);
  run_until(army(), ESCAPE);
  EXPECT_LT(report(anna, "battle").winner, 0);
  EXPECT_LT(anna.seen(10, boss.id)["hp"].number().value(), anna.seen(10, boss.id)["mh"].number().value());

  // A beaten army ignores orders to attack and stays in ESCAPE until the potion turns it to IDLE.
  order("moveToAttack", boss.id);
  EXPECT_EQ(army().state, ESCAPE);
  EXPECT_TRUE(use(item::potion_morale, army().id).succeeded());
  EXPECT_EQ(army().state, IDLE);
}

TEST_F(Marches, WoundedWithoutABedAreLost) {
  // Set directly, to be far more than the hospital can hold. With 500 beds, for instance, 99,500
  // would be reported as lost.
  army().wounded = {{1, 100'000}};
  order("moveToAttack", site(SiteType::ruin).id);
  run_until(army(), IN_LAIR);
  order("moveToHome");
  run_until(army(), DEFENSE);
  const Amount beds = player(anna).buildings.named("hospital")->capacity;
  EXPECT_EQ(lost_wounded_notice(anna.last("lost_wounded").json)->result.sum_wound, 100'000 - beds);
}

TEST_F(Marches, WhatRoamsIsCaught) {
  order("attackNpcDyn", site(SiteType::rebels).id);
  run_until(army(), BACK_HOME);
  EXPECT_EQ(report(anna, "battle").result.kind, rebel_soldiers);
  // The army takes this order while still on its way home. If it did not, the wait below would end
  // at once and the last report would still show the rebels.
  order("moveToAttack", site(SiteType::caravan).id);
  run_until(army(), BACK_HOME);
  EXPECT_EQ(report(anna, "battle").result.kind, caravan_guards);
}

TEST_F(Marches, AMineYieldsByTheTimeWorked) {
  const Site mine = site(SiteType::mine);
  order("moveToAttack", mine.id);
  run_until(army(), COLLECT_RSS);
  EXPECT_EQ(read_as<Id>(anna.seen(20, mine.id)["c"]), anna.id);
  order("moveToAttack", mine.id, 1);
  EXPECT_EQ(army(1).state, DEFENSE);

  // Runs to the middle of the work: begun at 100,000 and due at 160,000, with the clock at
  // 101,500, it runs for 28,500.
  run((army().began + army().until) / 2 - clock.wall());
  order("moveToHome");
  EXPECT_NEAR(report(anna, "battle_at_mine").result.resources.total(), mine_stock(mine) / 2, 5);
  // The first half stays in the pack, so the second visit has only the rest to collect. When the
  // mine is empty the army turns home by itself, with the full stock, and the mine disappears.
  order("moveToAttack", mine.id);
  run_until(army(), COLLECT_RSS);
  run_until(army(), BACK_HOME);
  EXPECT_EQ(army().backPack.of(mine_resource(mine)), mine_stock(mine));
  EXPECT_FALSE(anna.seen(20, mine.id));
}

TEST_F(Marches, TheWinnerTakesOverAMineAndTheMinersLoad) {
  const Site mine = site(SiteType::mine);
  order("moveToAttack", mine.id, 2);
  run_until(army(2), COLLECT_RSS);
  Guest& boris = join("boris");
  // Without an alliance Boris is no ally of Anna's, and his army may attack hers.
  player(boris).profile.alliance = 0;
  FieldArmy& raider = *world().armies_of(boris.id).front();
  command(boris, "moveToAttack", JsonObject().set("army", raider.id).set("attack", mine.id));
  EXPECT_TRUE(anna.last("alarm_army").ok());

  run_until(raider, COLLECT_RSS);
  EXPECT_FALSE(report(anna, "battle").you_win);
  EXPECT_TRUE(report(boris, "battle").you_win);
  EXPECT_EQ(army(2).backPack.total(), 0);
  // What the mine has given so far is all with the winner: the load taken from the miner and what
  // he has dug himself since.
  EXPECT_EQ(raider.backPack.total(), world().sites.at(mine.id).spent);
}

TEST_F(Marches, ALairIsFoughtForAndThenSearched) {
  order("moveToAttack", site(SiteType::lair).id);
  run_until(army(), IN_LAIR);
  run_until(army(), BACK_HOME);
  // The push only names the message; the report itself is fetched with that id, and an unknown id
  // is refused.
  const Id id = *anna.last("lair_loot").get<Id>("msgId");
  const Reply fetched = ask(anna.did, cgi.chat.get_report, {}, id);
  const BattleReport loot = norm_battle(fetched.json["battle"].elements().at(0), 0)->report;
  EXPECT_EQ(loot.type, ReportKind::lair_loot);
  EXPECT_EQ(loot.result.resources, army().backPack);
  EXPECT_FALSE(ask(anna.did, cgi.chat.get_report, {}, id + 1000).succeeded());
}

TEST_F(Marches, ASiegeEndsTheOwnShieldAndSparesAlliesAndTheShielded) {
  use(item::elixir_def_l, 0);
  // None of these three orders is accepted, so the army stays at home and Anna keeps her shield.
  // The first order that is accepted, against Mordrek, ends it as the army sets out.
  for (const Id spared : {bot("Osric").id, bot("Elowen").id, anna.id}) order("moveToAttackCity", spared);
  EXPECT_EQ(army().state, DEFENSE);
  EXPECT_TRUE(is_shielded(player(anna), clock.wall()));

  const Player& enemy = bot("Mordrek");
  // Taken before the fight, because enemy refers to the live player, whose wood shrinks when he is
  // plundered.
  const Amount wood = enemy.res.of("wood");
  order("moveToAttackCity", enemy.id);
  EXPECT_FALSE(is_shielded(player(anna), clock.wall()));
  run_until(army(), BATTLE);
  EXPECT_EQ(read_as<Id>(anna.seen(101, army().id)["u"]), enemy.id);
  run_until(army(), BACK_HOME);
  EXPECT_EQ(report(anna, "battle_at_city").result.resources.of("wood"), wood - enemy.res.of("wood"));
  EXPECT_EQ(read_as<int>(anna.seen(1, enemy.id)["w"]), 1);
}

TEST_F(Marches, ReinforcementsDefendAndAnAbsentHostFindsTheReportOnce) {
  // The host signs up but does not join, so the report of the fight has to wait for him until he
  // asks for his events. Asking hands it over and empties the list.
  const Reply host = sign_up("boris");
  const Id castle = host.get<UserInfo>("user")->id;
  order("moveToReinforce", bot("Mordrek").id);
  EXPECT_EQ(army().state, DEFENSE);
  order("moveToReinforce", castle);
  run_until(army(), REINFORCE_CITY);
  EXPECT_EQ(anna.seen(1, castle)["rn"].size(), 1U);

  Guest& clara = join("clara");
  player(clara).profile.alliance = 0;
  FieldArmy& raider = *world().armies_of(clara.id).front();
  command(clara, "moveToAttackCity", JsonObject().set("army", raider.id).set("attack", castle));
  run_until(raider, ESCAPE);
  EXPECT_TRUE(report(anna, "battle_at_city_reinforce").you_win);

  const auto fetch = [&] {
    return ask(*host.get<std::string>("did"), cgi.users.get_events).json["battles"].elements();
  };
  const auto reports = fetch();
  ASSERT_EQ(reports.size(), 1U);
  EXPECT_EQ(norm_battle(reports[0], 0)->report.winner, castle);
  EXPECT_TRUE(fetch().empty());
}

TEST_F(Marches, AGroupFightsAsOneAndBreaksUpOnTheWayHome) {
  const Guest& boris = join("boris");
  const Point field = player(anna).castle + Point{0, 200};
  command(anna, "move", JsonObject().set("army", army().id).set("x", field.x).set("y", field.y));
  run_until(army(), IDLE);
  order("gathering");
  EXPECT_EQ(boris.last("gathering").get<Id>("id"), army().id);
  // The target here is the leading army. From then on one order to the leader moves the whole
  // group, and the report counts the soldiers of both armies.
  order("moveToGathering", army().id, 1);
  run_until(army(1), in_group);
  EXPECT_EQ(boris.seen(10, army().id)["q"].size(), 1U);

  const Amount soldiers = army().chunk.total() + army(1).chunk.total();
  FieldArmy& enemy = *world().armies_of(bot("Mordrek").id).front();
  order("moveToAttack", enemy.id);
  run_until(army(), BACK_HOME);
  EXPECT_EQ(report(anna, "battle").result.total.value_or(UnitCounts{}).total(), soldiers);
  run_until(army(1), DEFENSE);
  run_until(enemy, IDLE);
  EXPECT_EQ(enemy.to, enemy.post);
}

TEST_F(Marches, AWildMonsterCanBeBeatenAndComesBack) {
  const Point home = player(anna).castle;
  const auto sites = sites_in(server->realm(), {home.x + 2000, home.y - 3000, home.x + 5000, home.y + 3000});
  // Sites of the wilderness have negative ids. The low level keeps the monster within the army's
  // strength.
  const Site wild = *std::ranges::find_if(sites, [](const Site& each) { return each.id < 0 && each.level < 6; });
  order("moveToAttack", wild.id);
  run_until(army(), BACK_HOME);
  // The beaten site is still recorded in the world, which is why this order changes nothing. After
  // an hour the record is gone and the same id can be attacked again.
  order("moveToAttack", wild.id);
  EXPECT_EQ(army().state, BACK_HOME);

  clock.advance(hour);
  run(second);
  EXPECT_FALSE(world().sites.contains(wild.id));
  order("moveToAttack", wild.id);
  EXPECT_EQ(army().state, MOVE_TO_ATTACK);
}

TEST_F(Marches, ADeniedTeleportCostsNothing) {
  const Amount potions = player(anna).items.items.of(item::potion_teleport);
  const auto teleport = [&](Point place) {
    // The reply already shows one potion less; whether the castle moves is told later by a push.
    // With 5 potions, both calls show 4, as the refused one is given back in between; otherwise
    // the second would show 3.
    const Amount shown = use(item::potion_teleport, -1, place).get<Items>("items")->items.of(item::potion_teleport);
    run(second);
    return shown;
  };
  EXPECT_EQ(teleport(bot("Osric").castle), potions - 1);
  EXPECT_EQ(anna.last("castle_teleport").get<int>("success"), 0);

  const Point place = free_place_near(server->realm(), {30'000, 40'000});
  EXPECT_EQ(teleport(place), potions - 1);
  EXPECT_EQ(anna.last("castle_teleport").get<double>("posX"), place.x);
  EXPECT_EQ(army().to, place);
}

TEST_F(Marches, TheTutorialsOpponentsAreForItsPupilAlone) {
  const Guest& boris = join("boris");
  // Asking twice must not double the opponents: there are still two.
  for (int twice = 0; twice < 2; ++twice) ask(anna.did, cgi.resp_nps);
  run(second);
  std::vector<Id> opponents;
  for (const auto& [id, each] : world().sites) {
    if (each.kind == tutorial_monster) opponents.push_back(id);
  }
  ASSERT_EQ(opponents.size(), 2U);
  EXPECT_TRUE(anna.seen(10, opponents[0]));
  EXPECT_FALSE(boris.seen(10, opponents[0]));
  order("moveToAttack", opponents[0]);
  run_until(army(), IDLE);
  EXPECT_EQ(report(anna, "battle").result.kind, tutorial_monster);
}

}  // namespace
}  // namespace brisolt::server
