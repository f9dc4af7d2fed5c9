/*
 * Drives game clients through the alliance windows against a server living in the same process,
 * then compares what the client's CONFIG holds with what the server's world holds. A test usually
 * prepares ranks, points or levels directly in the world, acts through taps on named nodes or text
 * keys, waits for a scene and reads both copies. Ranks are written before the card is opened, so
 * that the card is built from them. A touch beside an open text field merely closes that field,
 * which is why the button after some typing is tapped twice. Later tests delay, drop or replace
 * single requests to check double taps and failed replies.
 */
#include "alliance/rules/roles.h"
#include "alliance/svc_alliance_science.h"
#include "alliance/svc_alliance_top.h"
#include "core/lib_exit_game.h"
#include "core/lib_navigation.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/state/config.h"
#include "core/svc_loader.h"
#include "economy/rewards/lib_logs.h"
#include "economy/svc_items.h"
#include "engine/base/random.h"
#include "panels/bottom/doors.h"
#include "server/realm.h"
#include "server/world/homeland.h"
#include "support/journey.h"

namespace brisolt {
namespace {

using server::AllianceScience;
using server::LoggedBattle;
using testing::Contains;
using testing::Field;
using testing::Not;

/// The veteran, a baron of the friendly neighbour's alliance, and the members that the server plays.
class Alliances : public Journey {
 protected:
  server::Realm& realm() { return driver.server().realm(); }
  // The server's own record of whoever is signed in on that client, as opposed to the copy in the
  // client's CONFIG. The id comes from that CONFIG, so the client has to be signed in first. The
  // result is a live reference: writing to it changes the world at once, and the client is not
  // told.
  server::Player& on_server(const Client& client) {
    return realm().world.players.at(client.game().CONFIG.user_info.id);
  }
  Alliance& home() { return realm().world.alliances.at(server::home_alliance); }

  // Searches every player of the world, not just one alliance, and returns the first whose
  // nickname matches. Without a match it returns 0, which callers pass straight on, so a misspelt
  // name shows up as a failed lookup further down.
  Id member_named(std::string_view name) {
    for (const auto& [id, member] : realm().world.players) {
      if (member.profile.nickName == name) return id;
    }
    return 0;
  }

  void open_card(Client& client) {
    client.tap_node("btn_alliance");
    client.wait_for(Scene::ALLIANCE_MAIN);
  }

  // Touches all five blocks once the window is up, so that a test can go straight on to a member_
  // row, whichever block that member or applicant is listed under.
  void open_members(Client& client) {
    open_card(client);
    client.tap_node("members");
    client.wait_for(Scene::ALLIANCE_MEMBERS);
    for (int block = 1; block <= 5; ++block) client.tap_node("block_" + std::to_string(block));
  }

  /// A second player, who has left their alliance, with a castle of that level.
  Client& outsider(int castle_level) {
    Client& other = driver.add_client();
    other.sign_in();
    server::Player& player = on_server(other);
    // Membership is recorded in two places, the player's profile and the alliance's permission
    // table. Both have to be undone, or the world would hold a player without an alliance who
    // still has a rank in one.
    player.profile.alliance = 0;
    home().permission.erase(player.id);
    for (auto& [id, building] : player.buildings) {
      if (building.name == "castle") building.level = castle_level;
    }
    // The client signed in before the castle's level was overwritten, so its copy is brought into
    // line by hand. Otherwise checks made on the client would still use the old level.
    other.game().CONFIG.buildings = player.buildings;
    return other;
  }
};

TEST_F(Alliances, TheButtonPressedAgainOverTheAlliancesOwnWindowLeavesNoLoadingOverlay) {
  open_card(player);
  // The second press is made by calling open_alliance directly while the card is already up. The
  // two seconds that follow give a loading overlay time to come and go, so one that is still there
  // has been left behind.
  open_alliance(game());
  player.wait(2000);
  EXPECT_FALSE(game().SCENES.get<svcLoader>().mini_bg) << "over the card";

  Client& other = outsider(4);
  other.tap_node("btn_alliance");
  other.wait_for(Scene::ALLIANCE_SELECT);
  open_alliance(other.game());
  other.wait(2000);
  EXPECT_FALSE(other.game().SCENES.get<svcLoader>().mini_bg) << "over the list";
  // Besides the overlay, the order that the back key goes through must not be left occupied by the
  // repeated press.
  EXPECT_TRUE(other.game().navigation.order_back.free());
}

// Follows one request through two clients: the outsider finds the alliance and asks, then the
// baron accepts. The world must then hold the new member with the newbie rank, and the outsider's
// client must learn of it unasked.
TEST_F(Alliances, AnOutsiderAsksToJoinAndABaronTakesThemIn) {
  Client& other = outsider(4);
  other.tap_node("btn_alliance");
  other.wait_for(Scene::ALLIANCE_SELECT);
  other.tap_node("alliance_search");
  other.type("Golden");
  other.tap_node("search");  // Closes the field.
  other.tap_node("search");
  EXPECT_FALSE(other.shows("Iron Wolves")) << "only what was searched for";
  other.tap_node("flag_" + std::to_string(server::home_alliance));
  other.wait_for(Scene::ALLIANCE_MAIN);
  other.tap_node("join");
  other.tap_node("yes");
  EXPECT_TRUE(other.shows_key("obj_alliance.select.cmp1"));
  other.tap_key("obj_alliance.select.cmp1");
  EXPECT_THAT(other.game().LOG.events, Contains(Field(&TaskEvent::result, "set_apply")));
  EXPECT_TRUE(other.is_open(Scene::ALLIANCE_MAIN)) << "the card stays";

  // The baron opens the members only after the request has been made, so the list loaded here
  // already contains the applicant.
  open_members(player);
  const Id joiner = other.game().CONFIG.user_info.id;
  player.tap_node("member_" + std::to_string(joiner));
  player.tap_node("btn_accept");
  player.tap_key("obj_alliance.members.q1.3");
  EXPECT_TRUE(player.shows_key("obj_alliance.members.cmp1"));
  EXPECT_EQ(on_server(other).profile.alliance, server::home_alliance);
  EXPECT_EQ(home().permission.at(joiner), codes::newbie.value);

  // The outsider touches nothing here. Within this second the news of the acceptance has to
  // arrive, close both the list and the card, and put the alliance's id into CONFIG in both places
  // that keep it.
  other.wait(1000);
  EXPECT_FALSE(other.game().SCENES.is_showed(Scene::ALLIANCE_SELECT));
  EXPECT_FALSE(other.game().SCENES.is_showed(Scene::ALLIANCE_MAIN));
  EXPECT_EQ(other.game().CONFIG.alliance.id, server::home_alliance);
  EXPECT_EQ(other.game().CONFIG.user_info.profile.alliance, server::home_alliance);
  open_card(other);
  EXPECT_TRUE(other.shows_key("obj_alliance.members_title"));
}

TEST_F(Alliances, ACastleBelowFourMayNotAskAndAClosedAllianceRefuses) {
  Client& other = outsider(3);
  other.tap_node("btn_alliance");
  other.wait_for(Scene::ALLIANCE_SELECT);
  other.tap_node("join_" + std::to_string(server::home_alliance));
  EXPECT_TRUE(other.shows_key("alliance_error.alliance_5"));
  EXPECT_TRUE(realm().world.join_requests.size() == 1) << "only the one that the world begins with";

  // An open value of 0 closes the alliance to requests. The castle is raised to 4 in the server's
  // copy and then in the client's, so that its level no longer stands in the way and the refusal
  // seen belongs to the closed alliance.
  home().open = 0;
  for (auto& [id, building] : on_server(other).buildings) {
    if (building.name == "castle") building.level = 4;
  }
  other.game().CONFIG.buildings = on_server(other).buildings;
  other.tap_node("join_" + std::to_string(server::home_alliance));  // Closes the warning.
  other.tap_node("join_" + std::to_string(server::home_alliance));
  other.tap_node("yes");
  EXPECT_TRUE(other.shows_key("error_server.create_alliance13"));
}

TEST_F(Alliances, ABaronRaisesANewbieAndThenExpelsThem) {
  const Id dara = member_named("Dara");
  open_members(player);
  player.tap_node("member_" + std::to_string(dara));
  player.tap_node("btn_up");
  EXPECT_EQ(home().permission.at(dara), codes::knight.value);

  // The member's row is tapped once more to reach the buttons for expelling. Unlike the raise,
  // expelling asks for confirmation before it is carried out.
  player.tap_node("member_" + std::to_string(dara));
  player.tap_node("btn_del");
  player.tap_key("obj_alliance.members.q4.3");
  EXPECT_EQ(realm().world.players.at(dara).profile.alliance, 0);
  EXPECT_FALSE(player.shows("Dara"));
}

TEST_F(Alliances, TheServerRefusesWhatTheRanksDoNotAllow) {
  const Id aldric = member_named("Aldric");
  // The request is built by hand and sent through the API, past the buttons that a window would
  // offer, so it is the server's own check of ranks that answers. It is a copy, which leaves the
  // template in cgi unchanged.
  Request raise = game().cgi.clan.set_rights;
  raise.url = aldric;
  raise.body["permission"] = codes::leader.value;
  raise.body["idClan"] = server::home_alliance;
  // Stays empty until the reply arrives. Comparing it with false therefore fails in two cases:
  // when the raise is granted, and when no answer comes within the half second.
  std::optional<bool> raised;
  game().api.cgi_perform(raise, [&](const Reply& reply) { raised = reply.succeeded(); });
  player.wait(500);
  EXPECT_EQ(raised, false);
  EXPECT_EQ(home().permission.at(aldric), codes::lord.value);
}

TEST_F(Alliances, ABaronLeavesAndTheProfileFollows) {
  open_members(player);
  player.tap_node("member_" + std::to_string(game().CONFIG.user_info.id));
  player.tap_node("btn_leave");
  player.tap_key("obj_alliance.members.q3.3");
  // CONFIG keeps the alliance's id twice, in the alliance and in the user's profile. Leaving has
  // to reset both to 0, since code reading just one of them would otherwise still see a member.
  EXPECT_EQ(game().CONFIG.alliance.id, 0);
  EXPECT_EQ(game().CONFIG.user_info.profile.alliance, 0);
  EXPECT_FALSE(game().SCENES.is_showed(Scene::ALLIANCE_MEMBERS));
  EXPECT_FALSE(game().SCENES.is_showed(Scene::ALLIANCE_MAIN));
  EXPECT_EQ(on_server(player).profile.alliance, 0);
}

TEST_F(Alliances, ALordOfTheNewCodeChangesTheMotto) {
  // Replaces the veteran's rank in the server's table before the card is opened.
  home().permission[game().CONFIG.user_info.id] = codes::lord.value;
  open_card(player);
  player.tap_node("motto_edit");
  player.type(" and tall crowns");
  player.tap_node("motto_apply");  // The first touch beside the field closes it.
  player.tap_node("motto_apply");
  // What is typed is added to the motto already in the field: \"Deep roots\" followed by \" and
  // tall crowns\". The result is checked on the server, in CONFIG and on the screen.
  EXPECT_EQ(home().motto, "Deep roots and tall crowns");
  EXPECT_EQ(game().CONFIG.alliance.motto, "Deep roots and tall crowns");
  EXPECT_TRUE(player.shows("Deep roots and tall crowns"));

  // With the old code for a lord the card must not offer the edit button. It is closed and opened
  // again first, because the one on the screen was built for the earlier rank.
  home().permission[game().CONFIG.user_info.id] = codes::old_lord.value;
  player.tap_key("obj_alliance.cmp2");
  player.back();
  open_card(player);
  EXPECT_FALSE(player.shows_picture("interface/alliance/feather_edit_btn.png"));
}

TEST_F(Alliances, TheBackKeyCancelsTheMottosEditingAndThenLeaves) {
  home().permission[game().CONFIG.user_info.id] = codes::lord.value;
  open_card(player);
  player.tap_node("motto_edit");
  player.type(" and tall crowns");
  player.back();  // The keyboard goes first.
  // Each back press undoes one layer. After the keyboard, this one drops the edited text and keeps
  // the card, and the next one closes the card. The server's motto is compared at the end to show
  // that the abandoned text was never applied.
  player.back();
  EXPECT_TRUE(player.shows("Deep roots"));
  EXPECT_FALSE(player.shows("Deep roots and tall crowns"));
  EXPECT_TRUE(player.is_open(Scene::ALLIANCE_MAIN));
  player.back();
  EXPECT_FALSE(player.is_open(Scene::ALLIANCE_MAIN));
  EXPECT_EQ(home().motto, "Deep roots");
}

TEST_F(Alliances, AnOutsiderFoundsAnAllianceWithAFlagOfTheirOwn) {
  Client& other = outsider(8);
  other.tap_node("btn_alliance");
  other.wait_for(Scene::ALLIANCE_SELECT);
  other.tap_node("create");
  other.wait_for(Scene::ALLIANCE_CREATE);
  other.tap_node("arrow_0_next");
  other.tap_node("arrow_4_back");

  // Pressed before a name or a tag has been entered, so founding has to stop with a message and
  // leave the window open for the fields below.
  other.tap_node("found");
  EXPECT_TRUE(other.shows_key("obj_alliance.create.err3"));
  other.tap_key("obj_alliance.create.err3");

  other.tap_node("alliance_name");
  other.type("Red Hand");
  other.tap_node("alliance_tag");  // Closes the name's field.
  other.tap_node("alliance_tag");
  // The tag is typed in pieces to show that a refused character does not block those after it: RH,
  // then _, then 7 leaves RH7, which the card shows as \"(RH7) Red Hand\".
  other.type("RH");
  other.type("_");  // Only Latin letters and digits go into a tag.
  other.type("7");
  other.tap_node("found");  // The first touch beside the field closes it.
  other.tap_node("found");
  other.wait_for(Scene::ALLIANCE_MAIN);

  const Config& config = other.game().CONFIG;
  EXPECT_EQ(config.alliance.name, "Red Hand");
  EXPECT_EQ(config.alliance.flag, "020B040801");
  EXPECT_EQ(config.user_info.profile.alliance, config.alliance.id);
  // The new alliance is looked up in the world by the id that the client received, which proves
  // that both sides mean the same one and that its founder is the leader.
  EXPECT_EQ(realm().world.alliances.at(config.alliance.id).permission.at(config.user_info.id), codes::leader.value);
  EXPECT_EQ(config.res.of("gold"), on_server(other).res.of("gold"));
  EXPECT_TRUE(other.shows("(RH7) Red Hand"));
  EXPECT_TRUE(other.shows_picture("interface/alliance/feather_edit_btn.png"));
}

TEST_F(Alliances, ALeaderPaysForANewFlagAndTheCardComesBackWithIt) {
  home().permission[game().CONFIG.user_info.id] = codes::leader.value;
  home().leader = game().CONFIG.user_info.profile.nickName;
  // Copied before anything is spent, so later checks can measure the price against it on both
  // sides.
  const Amount rubies = on_server(player).res.of("ruby");
  open_card(player);
  player.tap_node("flag_edit");
  player.wait_for(Scene::FLAG_CONSTRUCTOR);
  // Saving an unaltered flag must cost nothing and leave the editor open, as the next taps still
  // use its arrows.
  player.tap_node("save");
  EXPECT_EQ(game().CONFIG.res.of("ruby"), rubies) << "nothing has changed yet";

  player.tap_node("arrow_2_next");
  player.tap_node("save");
  player.wait_for(Scene::ALLIANCE_MAIN);
  // One press of an arrow is enough to make the flag a new one, and this save costs 500 rubies.
  // Server and client are each compared with the amount held before, so a second charge or a
  // client that was not updated would both show.
  EXPECT_EQ(home().flag, "010C090F02");
  EXPECT_EQ(on_server(player).res.of("ruby"), rubies - 500) << "paid once";
  EXPECT_EQ(game().CONFIG.res.of("ruby"), rubies - 500);
  EXPECT_FALSE(game().SCENES.is_showed(Scene::FLAG_CONSTRUCTOR));
}

TEST_F(Alliances, TheBattleLogLeadsToTheBattleOnTheMap) {
  const LoggedBattle& last = realm().world.alliance_battles.back();
  open_card(player);
  player.tap_node("battle_log");
  player.wait_for(Scene::ALLIANCE_BATTLELOG);
  // The eye's node is named after the battle's coordinates, taken here from the newest entry in
  // the world's log. Touching it has to close the log, the card and the town, leaving the map.
  player.tap_node(fmt::format("eye_{}_{}", last.battle.x, last.battle.y));
  EXPECT_FALSE(game().SCENES.is_showed(Scene::ALLIANCE_BATTLELOG));
  EXPECT_FALSE(game().SCENES.is_showed(Scene::ALLIANCE_MAIN));
  EXPECT_FALSE(game().SCENES.is_showed(Scene::TOWN));
  EXPECT_TRUE(game().SCENES.is_showed(Scene::WORLD));
}

TEST_F(Alliances, ALordSetsTheTaxAndRecruitingAndGivesGold) {
  home().permission[game().CONFIG.user_info.id] = codes::lord.value;
  open_card(player);
  player.tap_node("settings");
  player.wait_for(Scene::ALLIANCE_SETTINGS);

  // The tax starts at 2.5, and one press of plus adds half a percent, giving 3.0. The change
  // reaches the server only with tax_ok.
  player.tap_node("tax_plus");
  player.tap_node("tax_ok");
  EXPECT_EQ(home().tax, 3.0);
  EXPECT_EQ(game().CONFIG.alliance.tax, 3.0);
  EXPECT_TRUE(player.shows("3%")) << "on the card beneath";

  // One number, open, holds both the switch and the level. Switching off makes it 0; switching on
  // again and raising the level by one step makes it 2.
  player.tap_node("recruiting");
  EXPECT_EQ(home().open, 0);
  player.tap_node("recruiting");
  player.tap_node("level_plus");
  player.tap_node("level_ok");
  EXPECT_EQ(home().open, 2);

  const Id cade = member_named("Cade");
  const Amount before = realm().world.players.at(cade).res.of("gold");
  player.tap_node("transfer");
  // Leaves time for the list of receivers before one of its rows is touched.
  player.wait(1000);
  player.tap_node("receiver_" + std::to_string(cade));
  player.tap_node("transfer_amount");
  player.type("5000");
  player.tap_node("transfer_send");  // The first touch beside the field closes it.
  player.tap_node("transfer_send");
  player.wait(500);
  // The treasury begins with 250,000, so a gift of 5,000 leaves 245,000. The same 5,000 must turn
  // up with the receiver, in the client's copy and in the shortened figure on the screen.
  EXPECT_EQ(home().gold, 245'000);
  EXPECT_EQ(realm().world.players.at(cade).res.of("gold"), before + 5000);
  EXPECT_EQ(game().CONFIG.alliance.gold, 245'000);
  EXPECT_TRUE(player.shows("245k"));
  EXPECT_EQ(realm().world.alliance_logs.back().entry.type, 1) << "the log has the transfer";
}

TEST_F(Alliances, ABaronSeesTheTreasuryButChangesNothing) {
  open_card(player);
  player.tap_node("settings");
  player.wait_for(Scene::ALLIANCE_SETTINGS);
  // The two refusals differ in kind: the tax button answers with one of the window's own texts,
  // the recruiting switch with a server error. Neither may move the starting values, 1 for open
  // and 2.5 for the tax.
  player.tap_node("tax_plus");
  EXPECT_TRUE(player.shows_key("obj_alliance.err7"));
  player.tap_key("obj_alliance.err7");
  player.tap_node("recruiting");
  EXPECT_TRUE(player.shows_key("error_server.create_alliance18"));
  EXPECT_EQ(home().open, 1);
  EXPECT_EQ(home().tax, 2.5);
}

TEST_F(Alliances, DonationPointsBuyInTheStoreUntilTheyRunShort) {
  constexpr ItemId healing = 1;  // Priced 55.
  // Exactly two purchases' worth: 110 - 55 leaves 55, and 55 - 55 leaves 0, so a third touch has
  // nothing to pay with.
  realm().world.donation_points[game().CONFIG.user_info.id] = 110;
  const Amount held = game().CONFIG.items.items.of(healing);
  open_card(player);
  player.tap_node("store");
  player.wait_for(Scene::ALLIANCE_STORE);
  player.tap_node("buy_1");
  player.wait(300);
  EXPECT_EQ(game().CONFIG.items.items.of(healing), held + 1);
  EXPECT_EQ(on_server(player).items.items.of(healing), held + 1);
  EXPECT_TRUE(player.shows("55"));

  player.tap_node("buy_1");
  player.wait(300);
  EXPECT_EQ(realm().world.donation_points[game().CONFIG.user_info.id], 0);
  player.tap_node("buy_1");  // Disabled now: the touch only scrolls.
  player.wait(300);
  EXPECT_EQ(game().CONFIG.items.items.of(healing), held + 2);

  // Two steps back, out of the store and then the card, because the items button belongs to the
  // screen beneath them.
  player.back();
  player.back();
  player.tap_node("btn_items");
  ASSERT_TRUE(player.is_open(Scene::ITEMS));
  const auto* entry = game().SCENES.get<svcItems>().entry(ItemTab::items, healing);
  ASSERT_NE(entry, nullptr) << "the bought item is on the items screen";
  EXPECT_EQ(entry->count_text->text(), "x" + std::to_string(held + 2));
}

TEST_F(Alliances, TheServersScienceTakesDonationsAndOneStudyAtATime) {
  // Turns the callback style of the API into a plain call: it sends, lets 300 ms pass and returns
  // what came. If no reply arrives in that time the result is an empty Reply, so the checks on it
  // fail instead of hanging.
  const auto ask = [this](Request request) {
    std::optional<Reply> answer;
    game().api.cgi_perform(request, [&answer](const Reply& reply) { answer = reply; });
    player.wait(300);
    return answer.value_or(Reply{});
  };
  Request info = game().cgi.clan.get_science_info;
  info.body["clan_id"] = server::home_alliance;
  const auto listed = ask(info).value<Table<int, int>>("science");
  EXPECT_EQ(listed.size(), 23U);

  Request donate = game().cgi.clan.set_donate;
  // The number of the option goes at the end of the address. It is appended to a copy of the
  // request, so the template in cgi keeps its form for the next caller. The studies below are
  // chosen in the same way.
  donate.uri += "1";
  const Reply donated = ask(donate);
  ASSERT_TRUE(donated.succeeded());
  EXPECT_GE(donated.value<int>("coef"), 1);
  EXPECT_EQ(donated.value<Resources>("resources").of("gold"), on_server(player).res.of("gold"));

  Request learn = game().cgi.clan.set_learn;
  learn.uri += "2";
  const Reply started = ask(learn);
  ASSERT_TRUE(started.succeeded());
  // The queue names the study in progress, and while it is occupied a different one must be
  // refused.
  EXPECT_EQ(started.value<int>("queue"), 2);
  Request second = game().cgi.clan.set_learn;
  second.uri += "3";
  EXPECT_FALSE(ask(second).succeeded()) << "one study at a time";

  // Passes 1,300 seconds on the game's clock, enough for study 2 to end. The same info request
  // then has to report an empty queue and the level reached.
  driver.skip(1300 * 1000);
  const Reply finished = ask(info);
  EXPECT_EQ(finished.get<int>("queue"), 0) << "sent, as 0";
  const auto levels = finished.value<Table<int, int>>("science");
  ASSERT_TRUE(levels.get(2));
  EXPECT_EQ(*levels.get(2), 2);
}

TEST_F(Alliances, DonationsFlyOutAndAStudyEndsWithAStar) {
  open_card(player);
  player.tap_node("science");
  player.wait_for(Scene::ALLIANCE_SCIENCE);
  player.tap_node("contribute");
  // The server's next draw of the multiplier gives 2.
  for (std::uint64_t seed = 1;; ++seed) {
    // Each seed is tried on a temporary generator, and a fresh one with the same seed is then
    // installed, so the trial has not used up the draw. This must stay directly before the
    // donation, as another draw in between would shift the result.
    if (Random(seed).between(1, 3) == 2) {
      realm().random = Random(seed);
      break;
    }
  }
  player.tap_node("donate_1");
  player.wait(100);
  // A reference into the world, so the checks further down read the points, queue and levels as
  // they stand at that moment.
  const AllianceScience& science = realm().world.sciences.at(server::home_alliance);
  ASSERT_EQ(science.points, 180 + 2 * 10) << "the first option gives 10 points, times the multiplier";
  EXPECT_TRUE(player.shows("x2")) << "the multiplier flies out";
  EXPECT_TRUE(player.shows("+20"));
  EXPECT_THAT(game().LOG.events, Contains(Field(&TaskEvent::result, "donate")));
  EXPECT_EQ(game().CONFIG.res.of("gold"), on_server(player).res.of("gold"));

  player.tap_node("window_close");
  player.tap_node("study_3");
  player.tap_node("study_go");
  EXPECT_EQ(science.queue, 3);
  EXPECT_TRUE(player.shows_key("obj_alliance_science.left"));
  // Takes the clock part of the way through study 3. The shine is not on the screen all the time,
  // so the loop looks every 100 ms for up to 5 seconds and stops at the first sighting. The later
  // skip of 400 seconds then finishes the study.
  driver.skip(300 * 1000);
  bool shone = false;
  for (int step = 0; step < 50 && !shone; ++step) {
    player.wait(100);
    shone = player.shows_picture("interface/alliance/progress_anim.png");
  }
  EXPECT_TRUE(shone) << "a shine runs along the fill now and then";
  driver.skip(400 * 1000);
  EXPECT_EQ(science.levels.of(3), 1);
  EXPECT_TRUE(player.shows_picture("interface/alliance/star_on.png"));
  EXPECT_FALSE(player.shows_key("obj_alliance_science.left"));
}

TEST_F(Alliances, InPersianWhatADonationGainsFliesOutAboveTheOptionGiven) {
  game().set_language(Language::far);
  open_card(player);
  player.tap_node("science");
  player.wait_for(Scene::ALLIANCE_SCIENCE);
  player.tap_node("contribute");
  for (const char* option : {"donate_1", "donate_3"}) {
    // The button's edges are noted before the tap and compared with the text that flies out right
    // after it. Two options are tried, so a text that flew out at one fixed place would fail for
    // at least one of them.
    const Bounds button = player.find(drive::Label::name, option).bounds;
    player.tap_node(option);
    const Bounds flown = player.find(drive::Label::name, "fly_out").bounds;
    EXPECT_GT(flown.center().x, button.left) << option;
    EXPECT_LT(flown.center().x, button.right) << option;
    // Lets the first text finish before the next donation, since both carry the same node name.
    player.wait(1000);
  }
}

TEST_F(Alliances, AFullyStudiedScienceLeftInTheQueueCountsNothingDown) {
  // The record says that study 1 is queued and that its time ran out 10 seconds ago, although that
  // science is already at the top level. A countdown started from it would be over at once and
  // could keep asking the server for news.
  ScienceRecord record{.guild_id = game().CONFIG.alliance.id, .queue = 1, .time = game().now() - 10, .level = 1};
  record.science[1] = science_top_level;
  record.science[2] = 0;
  game().SCENES.show<svcAllianceScience>(record);
  // Called just to discard what was sent so far, so that the next call reports only the requests
  // of the three seconds that follow.
  player.sent();
  player.wait(3000);
  EXPECT_THAT(player.sent(), Not(Contains(Field(&drive::Sent::name, "clan.get_science_info"))));
  EXPECT_TRUE(player.shows_key("obj_alliance_science.studied"));
}

TEST_F(Alliances, TakingTheChosenReceiverAgainLeavesNoneAndASecondSendPaysNothingMore) {
  home().permission[game().CONFIG.user_info.id] = codes::lord.value;
  const Id cade = member_named("Cade");
  const Amount before = realm().world.players.at(cade).res.of("gold");
  open_card(player);
  player.tap_node("settings");
  player.wait_for(Scene::ALLIANCE_SETTINGS);
  const auto open_transfer = [&] {
    player.tap_node("transfer");
    player.wait(1000);
  };

  open_transfer();
  player.tap_node("receiver_" + std::to_string(cade));
  // A second touch on the chosen receiver takes the choice back, so sending must complain instead
  // of paying the one chosen before.
  player.tap_node("receiver_" + std::to_string(cade));
  player.tap_node("transfer_send");
  EXPECT_TRUE(player.shows_key("obj_alliance.send.err3"));
  player.tap_key("obj_alliance.send.err3");
  player.wait(500);

  open_transfer();
  player.tap_node("receiver_" + std::to_string(cade));
  player.tap_node("transfer_amount");
  player.type("1000");
  player.tap_node("transfer_send");  // Closes the field.
  // Holds the transfer up for two seconds, so that the second tap falls while the first is still
  // under way. Without the delay the first could be finished already, and the test would prove
  // nothing about repeated sending.
  player.wire.delay("clan.move_gold", 2000);
  player.tap_node("transfer_send");
  player.tap_node("transfer_send");
  player.wait(2000);
  EXPECT_EQ(realm().world.players.at(cade).res.of("gold"), before + 1000) << "given once";
  EXPECT_EQ(home().gold, 249'000);
}

TEST_F(Alliances, ASecondTapOnSaveDoesNotPayForTheFlagTwice) {
  home().permission[game().CONFIG.user_info.id] = codes::leader.value;
  const Amount rubies = on_server(player).res.of("ruby");
  open_card(player);
  player.tap_node("flag_edit");
  player.wait_for(Scene::FLAG_CONSTRUCTOR);
  player.tap_node("arrow_2_next");
  // Slows the request down so that both taps on save fall within one purchase. The rubies must
  // drop by 500, not by 1,000.
  player.wire.delay("clan.change_flag", 2000);
  player.tap_node("save");
  player.tap_node("save");
  player.wait_for(Scene::ALLIANCE_MAIN);
  EXPECT_EQ(on_server(player).res.of("ruby"), rubies - 500);
  EXPECT_EQ(game().CONFIG.res.of("ruby"), rubies - 500);
}

TEST_F(Alliances, LeavingTheGameFromTheFlagEditorOpensNoCard) {
  home().permission[game().CONFIG.user_info.id] = codes::leader.value;
  open_card(player);
  player.tap_node("flag_edit");
  player.wait_for(Scene::FLAG_CONSTRUCTOR);
  // Saving in the editor normally leads back to the card. Here the editor is closed because the
  // game is being left, and that way out must not bring the card up.
  game().libEXIT.start({});
  driver.skip(1000, 100);
  EXPECT_FALSE(game().SCENES.is_showed(Scene::FLAG_CONSTRUCTOR));
  EXPECT_FALSE(game().SCENES.is_showed(Scene::ALLIANCE_MAIN));
}

TEST_F(Alliances, ACardFromTheTopListNamesItsOwnLeader) {
  // A false name is planted in the client's record of its own alliance. If a card opened from the
  // top list took its leader from there, this name would appear on it.
  game().CONFIG.alliance.leader = "Not the leader";
  open_top_alliances(game());
  player.wait_for(Scene::ALLIANCE_RAITING);
  player.tap_node("row_1");
  player.tap_node("info");
  player.wait_for(Scene::ALLIANCE_MAIN);
  EXPECT_FALSE(player.shows("Not the leader"));
  // Accepts the leader of whichever alliance the row belongs to. Alliances with an empty leader
  // are passed over, because an empty text on the screen would prove nothing.
  const bool named = std::ranges::any_of(realm().world.alliances, [this](const auto& entry) {
    return !entry.second.leader.empty() && player.shows(entry.second.leader);
  });
  EXPECT_TRUE(named);
}

TEST_F(Alliances, TheStudysCostFollowsThePointsCloseByInEitherDirection) {
  Client& persian = driver.add_client({.language = Language::far});
  persian.sign_in();
  for (Client* client : {&player, &persian}) {
    open_card(*client);
    client->tap_node("science");
    client->wait_for(Scene::ALLIANCE_SCIENCE);
    client->tap_node("study_2");
    const Bounds points = client->find(drive::Label::text, "180").bounds;
    const Bounds cost = client->find(drive::Label::text, "/ 200").bounds;
    // Measured from the right edge of the points to the left edge of the cost, so a positive gap
    // means that the points stand first, in Persian as well. It must also stay under 2% of the
    // width: on a screen 1,000 wide, less than 20.
    const double gap = cost.left - points.right;
    EXPECT_GT(gap, 0) << "the points, then the cost, left to right in either direction";
    EXPECT_LT(gap, client->game().metrics.FULL_W * 0.02) << "with no wide blank between them";
  }
}

TEST_F(Alliances, ARefreshThatClosesTheCardLeavesTheScienceFrameAlone) {
  open_card(player);
  player.tap_node("science");
  player.wait_for(Scene::ALLIANCE_SCIENCE);
  // Delivered as a push, without a touch from the player. It closes the card lying beneath the
  // science window, which must keep its own frame, title and working back button.
  player.push(R"({"action": "change_alliance"})");
  player.wait(1000);
  EXPECT_FALSE(game().SCENES.is_showed(Scene::ALLIANCE_MAIN));
  ASSERT_TRUE(game().SCENES.is_showed(Scene::ALLIANCE_SCIENCE));
  EXPECT_TRUE(player.shows_key("obj_alliance_science.science_title")) << "its frame and title";
  player.back();
  EXPECT_FALSE(game().SCENES.is_showed(Scene::ALLIANCE_SCIENCE)) << "its back button still leads out";
}

TEST_F(Alliances, EachButtonOfTheCardToastsARefusalAndAMissingReply) {
  // Each row gives a button of the card, the request it sends, and the texts expected for a
  // refusal and for silence. A new button is covered by adding a row.
  const struct {
    const char* button;
    const char* request;
    const char* refused;
    const char* unanswered;
  } cases[] = {
      {"members", "clan.list_request", "error_server.create_alliance7", "error_server.connect"},
      {"battle_log", "clan.get_battle_log", "reg.msg.5", "reg.msg.7"},
      {"science", "clan.get_science_info", "error_server.connect", "error_server.connect"},
      {"store", "clan.get_science_store", "error_server.cannot_be_performed", "error_server.connect"},
  };
  open_card(player);
  for (const auto& each : cases) {
    player.wire.reply(each.request, R"({"success":0})");
    player.tap_node(each.button);
    EXPECT_TRUE(player.shows_key(each.refused)) << each.button << " refused";
    // Waits until the toast has gone. This matters most for science, where both failures use the
    // same text and the first toast could be taken for the second.
    player.wait(3000);
    player.wire.drop(each.request);
    player.tap_node(each.button);
    player.wait(1000);
    EXPECT_TRUE(player.shows_key(each.unanswered)) << each.button << " unanswered";
    player.wait(3000);
    EXPECT_TRUE(game().SCENES.is_showed(Scene::ALLIANCE_MAIN));
  }
}

}  // namespace
}  // namespace brisolt
