/*
 * Tests the throne, its titles and the hall of fame, and also the wording of a message's age. The
 * rule tests feed small JSON records to the readers and check what they make of them. The journeys
 * run a game, and one of them a second client too, through the screens: a title is given by a
 * chain of taps, and the test then looks at the requests, the record held by the throne's scene,
 * the bonuses and the texts shown. Title 1 is the emperor's and has to be given before the others.
 */
#include <gmock/gmock.h>

#include "alliance/svc_alliance_main.h"
#include "chat/rules/message_age.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/state/config.h"
#include "core/state/reference.h"
#include "data/texts.h"
#include "engine/base/files.h"
#include "engine/base/missing_assets.h"
#include "profile/rules/throne_record.h"
#include "profile/svc_hall_of_fame.h"
#include "profile/svc_player.h"
#include "profile/svc_throne.h"
#include "support/journey.h"
#include "ui/boxes/svc_message.h"

namespace brisolt {
namespace {

using testing::Contains;
using testing::Not;

TEST(ThroneRules, SlotsAnswerOnlyWhereATitleCanBeGiven) {
  ThroneRecord held = read_throne(Json::parse(R"({"flag":"0102","time":5,"clan":1,"titles":{"1":{"name":"Ann"}}})"));
  // Without holders the titles come as an empty array, with holders as an object keyed by title;
  // the reader has to take both.
  ThroneRecord free = read_throne(Json::parse(R"({"flag":"---","time":0,"titles":[]})"));
  ThroneRecord empty = read_throne(Json::parse(R"({"flag":"0102","time":5,"clan":1,"titles":[]})"));
  EXPECT_EQ(touch_on(free, 1, false), SlotTouch::ignored);
  EXPECT_EQ(touch_on(held, 1, false), SlotTouch::ignored);  // A named holder cannot be replaced.
  EXPECT_EQ(touch_on(held, 3, false), SlotTouch::ask);
  EXPECT_EQ(touch_on(held, 3, true), SlotTouch::ignored);  // While the panel is open.
  // Nobody holds a title in this record, so title 2 has to wait for the emperor while title 1 can
  // be given at once.
  EXPECT_EQ(touch_on(empty, 2, false), SlotTouch::emperor_first);
  EXPECT_EQ(touch_on(empty, 1, false), SlotTouch::ask);

  // A member who bears a holder's nickname is not offered again, even if he is another player.
  const ThroneMembers members = read_members(Json::parse(R"({"4":{"name":"Ann","skin":2},"9":{"name":"Bo"}})"));
  EXPECT_EQ(open_candidates(members, held), std::vector<Id>{9});
}

TEST(ThroneRules, TheHistoryIsNewestFirstAndPlatesWidenPast22Bytes) {
  const auto rows = read_history(Json::parse(R"([{"time":100,"king":"old"},{"time":900,"king":"new"},
    {"time":500,"king":"mid"}])"),
                                 1000);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].king, "new");
  // The age is counted back from the time passed in: 1000 - 900 = 100.
  EXPECT_EQ(rows[0].age, 100);
  EXPECT_EQ(rows[2].king, "old");
  EXPECT_FALSE(needs_wide_plate(std::string(22, 'a')));
  EXPECT_TRUE(needs_wide_plate(std::string(23, 'a')));
  // These 17 characters take 30 bytes, since a Cyrillic letter takes two in UTF-8.
  EXPECT_TRUE(needs_wide_plate("(ДУБ) Золотой дуб"));  // Bytes, not letters.
  EXPECT_EQ(alliance_text({.alias = "OAK", .clan = "Golden Oak"}), "(OAK) Golden Oak");
}

class Throne : public Journey {
 protected:
  void open() {
    game().SCENES.show<svcThrone>();
    player.wait(600);
  }
  // Gives a title by the taps a player would make. The throne has to be open, the title has to be
  // free to give and the member has to be among the candidates; for titles other than 1 the
  // emperor has to be named first.
  void name(int title, Id member) {
    player.tap_node("title_" + std::to_string(title));
    player.tap_node("member_" + std::to_string(member));
    player.tap_node("assign_btn");
    player.tap_node("yes");
    player.wait(1000);
  }
};

TEST_F(Throne, TheEmperorComesFirstAndThenAHunter) {
  open();
  ASSERT_TRUE(game().SCENES.get<svcThrone>().record());
  // The throne is held by an alliance but has no emperor yet, which is the one state in which
  // title 3 answers with this error.
  EXPECT_FALSE(game().SCENES.get<svcThrone>().record()->is_free());
  player.tap_node("title_3");
  EXPECT_TRUE(player.shows_key("throne_info.error_imperator"));

  const Id own = game().CONFIG.user_info.id;
  name(1, own);
  EXPECT_THAT(player.sent(), Contains("throne.set_throne_king"));
  const auto& titles = game().SCENES.get<svcThrone>().record()->titles;
  ASSERT_TRUE(titles.contains(1));
  EXPECT_EQ(titles.at(1).name, game().CONFIG.user_info.profile.nickName);

  // The emperor is not offered again.
  player.tap_node("title_3");
  EXPECT_FALSE(game().SCENES.control_bounds(Scene::THRONE, "member_" + std::to_string(own)));
  player.tap({game().metrics.FULL_W / 2, game().metrics.FULL_H * 0.02});  // Outside the panel: on the dim layer.
  player.wait(600);

  // The candidate's id is not known beforehand, so the ids from 1 to 199 are tried until one has a
  // control in the panel. The player's own id cannot be hit, as the emperor is no longer offered.
  Id elowen = 0;
  player.tap_node("title_3");
  for (Id id = 1; id < 200 && !elowen; ++id) {
    if (game().SCENES.control_bounds(Scene::THRONE, "member_" + std::to_string(id))) elowen = id;
  }
  ASSERT_NE(elowen, 0);
  player.tap_node("member_" + std::to_string(elowen));
  player.tap_node("assign_btn");
  player.tap_node("yes");
  player.wait(1000);
  EXPECT_THAT(player.sent(), Contains("throne.set_throne_dignity"));
  EXPECT_EQ(game().SCENES.get<svcThrone>().record()->titles.size(), 2u);
  EXPECT_TRUE(player.shows("Elowen"));

  // The titles show among the bonuses.
  game().api.update_bonuses();
  // Gives the reply time to arrive; CONFIG.bonus is looked at after that.
  player.wait(600);
  EXPECT_TRUE(game().CONFIG.bonus.contains("effect101"));
}

TEST_F(Throne, AnotherPlayerNamedHunterFindsTheTitleAndItsEffect) {
  Client& other = driver.add_client();
  other.sign_in();  // A member of the same alliance.
  const Id own = game().CONFIG.user_info.id;
  const Id theirs = other.game().CONFIG.user_info.id;
  open();
  name(1, own);
  name(3, theirs);
  const auto& given = game().SCENES.get<svcThrone>().record()->titles;
  ASSERT_TRUE(given.contains(3));
  EXPECT_EQ(given.at(3).name, other.game().CONFIG.user_info.profile.nickName);

  // Opened after both titles were given, so this client has to learn of them from the server and
  // not from the first client's state.
  other.game().SCENES.show<svcThrone>();
  other.wait(600);
  const auto& seen = other.game().SCENES.get<svcThrone>().record()->titles;
  ASSERT_TRUE(seen.contains(1) && seen.contains(3));
  EXPECT_EQ(seen.at(1).name, game().CONFIG.user_info.profile.nickName);
  EXPECT_TRUE(other.shows(game().CONFIG.user_info.profile.nickName));
  // The result is dropped on purpose: the check below is about what the tap on title_3 sends, not
  // about earlier requests.
  other.sent();
  other.tap_node("title_3");
  EXPECT_THAT(other.sent(), Not(Contains("throne.get_list_clan"))) << "a named holder is not replaced";

  other.game().api.update_bonuses();
  other.wait(600);
  EXPECT_TRUE(other.game().CONFIG.bonus.contains("effect103"));
  // The effect goes with the title that a player holds himself: title 3 brings effect103, and the
  // emperor's effect101 does not spread to his alliance.
  EXPECT_FALSE(other.game().CONFIG.bonus.contains("effect101"));
}

TEST_F(Throne, TheHallOfFameLeadsToAnEmperorsCardAndBack) {
  game().SCENES.show<svcThrone>();
  player.wait(600);
  player.tap_node("hall");
  EXPECT_TRUE(player.is_open(Scene::HALL_OF_FAME));
  EXPECT_FALSE(player.is_open(Scene::THRONE));
  EXPECT_THAT(player.sent(), Contains("throne.get_list_history"));
  EXPECT_TRUE(player.shows("Mordrek"));

  player.tap_node("emperor_1");  // The newest: Elowen of the home alliance.
  player.wait_for(Scene::PLAYER);
  EXPECT_TRUE(game().SCENES.get<svcPlayer>().card().is_stranger);
  player.back();

  // The own alliance's card comes with the player's rank there, another's with the outsider's.
  const auto alliance_card = [this](const char* plate) {
    player.tap_node(plate);
    player.wait_for(Scene::ALLIANCE_MAIN);
    // Copied while the window is open, because the caller looks at the card after back() has
    // closed it.
    const AllianceCard card = *game().SCENES.get<svcAllianceMain>().card();
    player.back();
    return card;
  };
  EXPECT_EQ(alliance_card("alliance_1").right, codes::baron);
  const AllianceCard foreign = alliance_card("alliance_2");
  EXPECT_EQ(foreign.right, codes::outsider);
  EXPECT_EQ(foreign.name, "Iron Wolves");
  EXPECT_TRUE(player.is_open(Scene::HALL_OF_FAME));

  player.back();
  EXPECT_TRUE(player.is_open(Scene::THRONE));
}

// A window drawn by a late reply comes in front of what the screens' layer got meanwhile, also while a box waits above.
TEST_F(Throne, TheHallOfFameComesForwardWhenItsListComesThoughABoxWaitsOverIt) {
  // The reply is held back for 2000, which leaves time to put something else on the layer before
  // the list is drawn. The wait of 3000 below outlasts the delay.
  player.wire.delay("throne.get_list_history", 2000);
  game().SCENES.show<svcMessage>({.btn = {{"yes", "Go"}}});
  game().SCENES.show<svcHallOfFame>();
  const auto screens = game().SCENES.layer(Layer::screens);
  // Added after the hall, so this group is the last child, and the check on children().back()
  // fails unless the hall moves when its list arrives.
  screens->add_group({.name = "drawn meanwhile"});
  player.wait(3000);
  ASSERT_TRUE(player.shows("Mordrek"));
  EXPECT_EQ(screens->children().back(), game().SCENES.get<svcHallOfFame>().GR);
  EXPECT_EQ(game().SCENES.top(), Scene::MSG);
}

TEST(MessageAge, EachBoundBelongsToTheLowerBand) {
  MissingAssets missing;
  Texts texts{files::program_folder() / "assets/texts", missing};
  texts.set_language(Language::international);
  // Larger than the greatest age below, so that now - age stays positive: 100,000,000 - 15,778,463
  // = 84,221,537.
  const Seconds now = 100'000'000;
  const std::pair<Seconds, std::string> cases[] = {
      {-5, "just now"},       {60, "just now"},       {61, "1 min ago"},     {3600, "60 min ago"},
      {3601, "1 h ago"},      {86400, "24 h ago"},    {86401, "1 d ago"},    {172800, "2 d ago"},
      {172801, "2 days ago"}, {604800, "7 days ago"}, {604801, "1 wk ago"},  {2419200, "4 wk ago"},
      {2419201, "1 mo ago"},  {15778462, "6 mo ago"}, {15778463, "long ago"}};
  // The function takes the moment of the message and not its age. An age of -5 therefore stands
  // for a message dated after now, which still reads as just now.
  for (const auto& [age, text] : cases) EXPECT_EQ(GetTimeMsg(texts, now - age, now), text) << age;
}

}  // namespace
}  // namespace brisolt
