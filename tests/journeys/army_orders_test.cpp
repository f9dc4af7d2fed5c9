/*
 * Sends armies across the world map by touch and follows each errand until the state, the figure
 * on the map and the stores agree with the server. An order is a tap on a place followed by a
 * button of the ring that opens there; the test then waits for army states or pictures, since
 * marches and battles take game time. The helpers read positions from the server's world, so a
 * target is found wherever it stands. Some tests bring in a second client to see the same events
 * from the other side.
 */
#include "core/helpers/time_texts.h"
#include "data/db_items.h"
#include "military/reports/lib_battle_reports.h"
#include "server/players/holdings.h"
#include "server/world/sites.h"
#include "support/army_journey.h"
#include "world/armies/svc_world_army.h"
#include "world/objects/svc_world_draw.h"

namespace brisolt {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

// The limit for waiting on a state, 300,000 ms or five minutes of game time. The shield granted in
// a later test lasts equally long.
constexpr Millis longest_errand = 300'000;
constexpr Point right_quarter{130, 0};

class ArmyOrders : public ArmyJourney {
 protected:
  // Finds the first site of that type and kind. The search runs over a const view, and the
  // writable reference is then fetched by id. A matching site has to exist, because the result of
  // the search is used unchecked.
  server::Site& site(server::SiteType type, int kind) {
    const auto is_it = [&](const auto& entry) { return entry.second.type == type && entry.second.kind == kind; };
    return world().sites.at(std::ranges::find_if(std::as_const(world().sites), is_it)->first);
  }

  // Looks a player up by nickname among everyone in the world. The name must exist, as the
  // iterator is followed without a check.
  const server::Player& neighbour(std::string_view name) {
    const auto is_it = [&](const auto& entry) { return entry.second.profile.nickName == name; };
    return std::ranges::find_if(world().players, is_it)->second;
  }

  void order(Point place, std::string_view button) {
    tap_map(place);
    player.tap_node(button);
  }

  void wait_for_state(ArmyState state) {
    driver.wait_until(
        "state " + std::to_string(static_cast<int>(state)), [&] { return army().state == state; }, longest_errand);
  }

  void wait_for_picture(std::string_view picture) {
    driver.wait_until(picture, [&] { return player.shows_picture(picture); });
  }

  // The army is the player's own even when another client is looking; only the map that is
  // searched changes. The handle is empty while that map does not draw the army.
  Handle<Group> figure_seen_by(Client& viewer) { return viewer.game().drawWORLD.group_of(ObjectKind::army, army().id); }
  Handle<Group> figure() { return figure_seen_by(player); }
  // Converts the figure's place on the map to the screen at the moment of the tap, as a marching
  // army keeps moving. The figure has to be drawn already.
  void tap_figure() { player.tap(map().get_screen_pos(figure()->position())); }

  /// Open ground some ten seconds from the castle.
  Point far_meadow() {
    return server::free_place_near(driver.server().realm(), castle() + Point{AREA.width * 3.0, AREA.height}) +
           right_quarter;
  }
};

TEST_F(ArmyOrders, OneMarchesIsFollowedAndIsSentHome) {
  order(far_meadow(), "goto");
  wait_for_state(ArmyState::WALK);
  player.tap_node("army_1");
  player.wait(1500);

  const Seconds left = army().time.value_or(0);
  const Point seen_at = figure()->position();
  EXPECT_TRUE(player.shows(time2str(left)));
  player.wait(2000);
  EXPECT_TRUE(player.shows(time2str(left - 2)));
  // The army covers about 100 map units a second, so two seconds make 200, give or take 20.
  EXPECT_NEAR(distance(figure()->position(), seen_at), 200, 20);

  // By now it may be walking out of the view.
  player.tap_node("army_1");
  player.wait(500);
  tap_figure();
  player.wait(2000);
  EXPECT_TRUE(map().is_tracking(army().id));
  // Once tracked, the figure must stay within 200 of this point of the screen although it goes on
  // walking. The ring is a child of the figure and so travels with it.
  EXPECT_LT(distance(map().get_screen_pos(figure()->position()), {540, 960}), 200);
  EXPECT_EQ(game().menuWORLD.GR->parent(), figure());

  player.tap_node("castle");
  EXPECT_FALSE(game().menuWORLD.showed());
  wait_for_state(ArmyState::BACK_HOME);
  wait_for_state(ArmyState::DEFENSE);
  player.wait(2000);
  EXPECT_FALSE(figure());
  EXPECT_THAT(player.missing(), IsEmpty());
}

// The march shows on the map as soon as the order has gone out, however long the next tick would have been in coming.
TEST_F(ArmyOrders, AnOrderShowsOnTheMapAtOnce) {
  constexpr int snake = 7;
  tap_map(site(server::SiteType::monster, snake).position);
  player.wait(450);
  // Removes the pause that would follow the tap, so that the 300 ms allowed below are counted from
  // the order itself.
  player.pause = 0;
  player.tap_node("attack");
  driver.wait_until(
      "the march on the map", [&] { return bool(figure()); }, 300);
}

TEST_F(ArmyOrders, APressOnAMovingRingOutlastsTheNextPush) {
  order(far_meadow(), "goto");
  player.tap_node("army_1");
  player.wait(1500);
  tap_figure();
  player.wait(2000);

  // Held for over a second, so that news of the army arrives in the middle of the press. The ring
  // must not be replaced then, or the press would be lost and no order sent.
  player.hold(game().menuWORLD.GUI.at("castle")->screen_bounds().center(), 1100);

  EXPECT_THAT(orders(), Contains("moveToHome"));
}

TEST_F(ArmyOrders, ARingCommandsItsOwnArmyThoughAnotherWasSelectedMeanwhile) {
  // The id is kept now because another army is selected further down, while the check at the end
  // concerns this one.
  const Id marcher = army().id;
  order(meadow() + right_quarter, "goto");
  wait_for_state(ArmyState::IDLE);
  player.wait(2000);
  tap_figure();

  // Changes the selection while the first army's ring is still open. The castle button must go by
  // the ring's army, not by the selection.
  player.tap_node("army_2");
  player.tap_node("castle");

  EXPECT_EQ(world().armies.at(marcher).state, ArmyState::BACK_HOME);
}

TEST_F(ArmyOrders, AStandingArmyOpensAGroupAndAnotherJoinsAnAlly) {
  order(meadow() + right_quarter, "goto");
  wait_for_state(ArmyState::IDLE);
  player.wait(2000);
  tap_figure();
  player.tap_node("create_group");
  wait_for_state(ArmyState::GATHERING);

  // From here on the second army is the selected one, and the states waited for are its own. Its
  // target is the place that the ally's first army was sent to.
  player.tap_node("army_2");
  order(world().armies_of(neighbour("Elowen").id).at(0)->to, "connect_group");
  wait_for_state(ArmyState::MOVE_TO_GATHERING);
  wait_for_state(server::in_group);
}

TEST_F(ArmyOrders, AMonsterIsFoughtAndTheWoundedAreHealed) {
  constexpr int snake = 7;
  order(site(server::SiteType::monster, snake).position, "attack");
  wait_for_state(ArmyState::BATTLE);
  player.wait(1500);
  EXPECT_TRUE(player.shows_picture("interface/armystatus/battle.png"));
  // During the battle the army's figure is taken off the map and the battle's animation stands in
  // its place.
  EXPECT_FALSE(figure());
  EXPECT_TRUE(player.shows_picture("animations/battle/npc_7/battle_sheet.png"));

  wait_for_picture("interface/army/notification_victory.png");
  player.wait(600);
  const Amount wounded = army().total_wounded.value_or(0);
  const Amount potions = config().items.items.of(item_ids::potion_heal_s);
  // Without any wounded the healing below could not be seen, so the test stops here.
  ASSERT_GT(wounded, 0);

  player.tap_node("wounded");
  player.tap_node("potion_heal_s");
  player.wait(1000);

  EXPECT_LT(army().total_wounded, wounded);
  // The client's total has to equal the sum on the server, and a single touch may use up just one
  // potion.
  EXPECT_EQ(army().total_wounded, world().armies.at(army().id).wounded.total());
  EXPECT_EQ(config().items.items.of(item_ids::potion_heal_s), potions - 1);
  EXPECT_THAT(player.missing(), IsEmpty());
}

TEST_F(ArmyOrders, ABeatenArmyFleesUntilItIsRallied) {
  constexpr int dragon = 8;
  server::Site& monster = site(server::SiteType::monster, dragon);
  // Raised on the server before the attack, so that the army loses and has to flee.
  monster.level = 20;
  order(monster.position, "attack");
  wait_for_state(ArmyState::ESCAPE);
  wait_for_picture("interface/army/notification_defeat.png");
  player.wait(2000);

  tap_figure();
  player.tap_node("morale");

  EXPECT_TRUE(player.shows_key("heal.cmp1"));
  EXPECT_NE(army().state, ArmyState::ESCAPE);
}

TEST_F(ArmyOrders, EveryOtherFoeIsReachedAndTheArmyComesBack) {
  using enum server::SiteType;
  const auto fight_and_return = [&](Point place) {
    order(place, "attack");
    wait_for_state(ArmyState::BATTLE);
    wait_for_picture("interface/army/notification_victory.png");
    wait_for_state(ArmyState::DEFENSE);
    EXPECT_EQ(army().total_wounded, 0);
  };
  // Rebels and caravans keep moving, so the tap is aimed at where the server's own motion will
  // have them one second later, leaving time for the order to go out.
  const auto where_soon = [&](const server::Site& foe) {
    return server::motion_of(foe, driver.clock().wall() + 1000).position;
  };

  fight_and_return(world().armies_of(neighbour("Mordrek").id).at(0)->to);
  fight_and_return(where_soon(site(rebels, server::rebel_soldiers)));
  fight_and_return(where_soon(site(caravan, server::caravan_guards)));
  fight_and_return(site(lair, server::lair_guards).position);

  order(site(ruin, 0).position, "hide");
  wait_for_state(ArmyState::IN_LAIR);
  EXPECT_THAT(player.missing(), IsEmpty());
}

TEST_F(ArmyOrders, RebelsAreSeenWhereAnAttackWouldFindThem) {
  const server::Site& rebels = site(server::SiteType::rebels, server::rebel_soldiers);
  // Asks the server's motion for the place at this very moment on the driver's clock. Ten looks,
  // four seconds apart, compare it with the drawn figure over 40 seconds, so a slow drift would
  // show as well.
  const auto true_place = [&] { return server::motion_of(rebels, driver.clock().wall()).position; };
  tap_map(true_place());

  for (int look = 0; look < 10; ++look) {
    player.wait(4000);
    const auto drawn = game().drawWORLD.group_of(ObjectKind::npc_army, rebels.id);
    ASSERT_TRUE(drawn);
    EXPECT_LT(distance(drawn->position(), true_place()), 100);
  }
}

TEST_F(ArmyOrders, ATowerAndAFortAreTakenAndThenLeftInPeace) {
  for (const auto type : {server::SiteType::tower, server::SiteType::fort}) {
    // A copy, changed freely before it is put back into the world: level 1 makes it easy to win,
    // and a nearer place keeps the march short.
    server::Site moved = site(type, server::garrison_knights);
    moved.level = 1;
    moved.position = server::free_place_near(driver.server().realm(), far_meadow());
    // Moved as the server moves a site, so that its index of what stands where knows it.
    server::Site& stronghold = server::put_site(world(), moved);
    order(stronghold.position, "attack");
    wait_for_picture("interface/army/notification_victory.png");
    wait_for_state(ArmyState::DEFENSE);
    EXPECT_EQ(stronghold.holder, me().id);
    // A stronghold may guard a second site, 0 meaning none. Whoever takes the one must then hold
    // the other too.
    if (stronghold.guarded != 0) {
      EXPECT_EQ(world().sites.at(stronghold.guarded).holder, me().id);
    }

    // Discards the orders noted so far, so that the check below sees only the second attack. That
    // one is sent, but the army stays at home because the place is already the player's.
    orders();
    order(stronghold.position, "attack");
    EXPECT_THAT(orders(), Contains("moveToAttack"));
    EXPECT_EQ(army().state, ArmyState::DEFENSE);
  }
  EXPECT_THAT(player.missing(), IsEmpty());
}

TEST_F(ArmyOrders, AMinesYieldComesHome) {
  constexpr int sawmill = 1;
  const Point mine = site(server::SiteType::mine, sawmill).position;
  const Amount wood = config().res.of("wood");
  order(mine, "loot");
  wait_for_state(ArmyState::COLLECT_RSS);
  player.wait(10'000);

  tap_map(mine);
  player.tap_node("back_home");
  wait_for_state(ArmyState::BACK_HOME);
  // Read on the server while the army is still walking. The load must not be credited before it
  // arrives: with 1,000 in store and 300 carried, the store shows 1,000 on the way and 1,300
  // afterwards.
  const Amount carried = world().armies.at(army().id).backPack.of("wood");
  EXPECT_GE(carried, 300);
  EXPECT_EQ(config().res.of("wood"), wood);

  wait_for_state(ArmyState::DEFENSE);
  player.wait(1000);
  EXPECT_EQ(config().res.of("wood"), wood + carried);
}

TEST_F(ArmyOrders, AnAttackOnACastleAsksBeforeItEndsTheProtection) {
  // The shield lasts as long as the longest wait allowed, so it does not run out by itself and
  // only the attack can end it.
  server::grant_bonus(me(), server::shield_bonus, 1, driver.clock().wall(), longest_errand);
  const Point enemy = neighbour("Mordrek").castle;

  order(enemy, "attack");
  // The first answer declines: no order may go out and the protection stays. The second time the
  // question is accepted, and the server removes the bonus as the march begins.
  player.tap_key("army_msg.town_def.3");
  EXPECT_THAT(orders(), Not(Contains("moveToAttackCity")));
  EXPECT_TRUE(config().bonus.contains("def_city"));

  order(enemy, "attack");
  player.tap_key("army_msg.town_def.2");
  wait_for_state(ArmyState::MOVE_TO_ATTACK_CITY);
  EXPECT_FALSE(me().bonus.contains("def_city"));

  wait_for_picture("interface/army/notification_victory.png");
  wait_for_state(ArmyState::DEFENSE);
}

TEST_F(ArmyOrders, AnAllyIsReinforcedAndAShieldRefuses) {
  order(neighbour("Osric").castle, "attack");
  EXPECT_TRUE(player.shows_key("error_server.bull_shit"));
  // The refusal is given before anything is sent, so the list of orders must be empty.
  EXPECT_THAT(orders(), IsEmpty());

  order(neighbour("Elowen").castle, "reinforce");
  wait_for_state(ArmyState::REINFORCE_CITY);

  order(castle(), "home");
  wait_for_state(ArmyState::DEFENSE);
}

TEST_F(ArmyOrders, TheCastleTeleportsOnlyWhileAllAreAtHome) {
  const Point old_place = castle();
  const Point new_place = meadow();
  const Amount potions = config().items.items.of(item_ids::potion_teleport);
  const auto teleport_to = [&](Point place) {
    order(place, "teleport");
    player.tap_key("army_msg.teleport.2");
    player.wait(1500);
  };

  teleport_to(new_place);
  EXPECT_EQ(castle(), new_place);
  EXPECT_EQ(game().drawWORLD.group_of(ObjectKind::city, me().id)->position(), new_place);
  EXPECT_EQ(config().items.items.of(item_ids::potion_teleport), potions - 1);
  EXPECT_FALSE(game().menuWORLD.showed());

  order(meadow() + right_quarter, "goto");
  // With an army still on its way the castle must stay at the new place. The potion count remains
  // one below the start, so the refused attempt has cost nothing.
  teleport_to(old_place);
  EXPECT_TRUE(player.shows_key("error_server.teleport_denied"));
  EXPECT_EQ(castle(), new_place);
  EXPECT_EQ(config().items.items.of(item_ids::potion_teleport), potions - 1);
}

TEST_F(ArmyOrders, AnotherPlayerSeesTheMarch) {
  Client& other = driver.add_client();
  other.sign_in();
  other.tap_node("btn_map");
  // Brings the other player's map to the same castle, since a figure can only be compared there if
  // that part of the world is loaded.
  other.game().SCENES.get<svcWorld>().teleport({.x = castle().x, .y = castle().y, .is_refresh = true});
  EXPECT_FALSE(figure_seen_by(other));

  order(far_meadow(), "goto");
  player.wait(2000);
  ASSERT_TRUE(figure_seen_by(other));
  const double way_left = distance(figure_seen_by(other)->position(), far_meadow());
  player.wait(2000);

  // Measures the way still to go, as seen by the other client: two seconds of marching must
  // shorten it by about 200.
  EXPECT_NEAR(distance(figure_seen_by(other)->position(), far_meadow()), way_left - 200, 20);
}

TEST_F(ArmyOrders, ASiegeOfAnotherPlayersCastleIsReportedToBothSides) {
  Client& other = driver.add_client();
  other.sign_in();
  server::Player& victim = world().players.at(other.game().CONFIG.user_info.id);
  victim.profile.alliance = 0;  // No longer an ally, so open to an attack.
  // The client's copy is changed along with the server's, so that both agree that the alliance has
  // ended.
  other.game().CONFIG.user_info.profile.alliance = 0;
  const auto reports_of = [](const Client& client) { return client.game().REPORTS.list().battles.size(); };
  // Counted beforehand, because either side may already have reports; only an increase on both
  // counts as the new battle.
  const std::size_t mine = reports_of(player), theirs = reports_of(other);

  order(victim.castle, "attack");
  // The question about ending the protection appears only when there is one to lose, so it is
  // answered if it comes up.
  if (player.shows_key("army_msg.town_def.2")) player.tap_key("army_msg.town_def.2");
  wait_for_state(ArmyState::MOVE_TO_ATTACK_CITY);
  driver.wait_until(
      "both reports", [&] { return reports_of(player) > mine && reports_of(other) > theirs; }, longest_errand);

  // Each reads the same battle from the mail hub, the one as the attacker and the other as the defender.
  for (Client* side : {&player, &other}) {
    SCOPED_TRACE(side == &player ? "attacker" : "defender");
    const BattleReport& report = side->game().REPORTS.list().battles.back();
    // The names must read the same on both sides, attacker first and defender second, whichever
    // client shows the report.
    EXPECT_EQ(report.result.nik, me().profile.nickName);
    EXPECT_EQ(report.result.nik_b, victim.profile.nickName);
    side->tap_node("btn_mails");
    side->wait_for(Scene::MAILS);
    side->tap_node("btn_battles");
    side->wait_for(Scene::BATTLE_EVENTS);
    // Opening the list of battles has to mark the new report as read, leaving none unread.
    EXPECT_EQ(side->game().REPORTS.not_read_server(), 0);
    side->tap_picture("interface/mail/btn_thing_info.png");
    ASSERT_TRUE(side->is_open(Scene::TOTAL_REPORT));
    EXPECT_TRUE(side->shows(victim.profile.nickName));
  }
}

}  // namespace
}  // namespace brisolt
