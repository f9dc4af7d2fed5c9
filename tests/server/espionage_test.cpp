/*
 * Two players who share no alliance are joined to a test server, and the scouts of the first are
 * given orders through requests. A scout's state is read anew from a reply each time, so a test
 * can set what was answered before an order against what is answered after it. The tests follow
 * the purchase of a skill, counter-intelligence switched on and off, and a sortie from its sending
 * through its report to the scout's return.
 */
#include "server/world/espionage.h"
#include "server/server_fixture.h"

namespace brisolt::server {
namespace {

constexpr Millis second = 1000;

class Espionage : public ServerTest {
 protected:
  Json scouts(const Guest& guest) { return ask(guest.did, cgi.scout.get_scout_params).json["scouts"]; }
  Json scout(const Guest& guest, std::size_t index = 0) { return scouts(guest).elements().at(index); }
  Id scout_id(const Guest& guest, std::size_t index = 0) { return *read_as<Id>(scout(guest, index)["id"]); }

  Reply send(const Guest& guest, Id target, std::string_view order, std::size_t index = 0) {
    return ask(guest.did, cgi.scout.set_action_scout,
               {{"target", target}, {"order", order}, {"scout", scout_id(guest, index)}});
  }

  Guest& anna = join("anna");
  // Boris has to join before the member below is set up: its initializer writes to his profile,
  // and members are initialized in the order of their declaration.
  Guest& boris = join("boris");
  // Allies do not spy on each other.
  const bool strangers = (player(boris).profile.alliance = 0, true);
};

TEST_F(Espionage, ASkillCostsTheScoutsExperience) {
  const Json before = scout(anna);
  const Amount exp = *read_as<Amount>(before["exp"]);
  const Amount cost = *read_as<Amount>(before["skillsUpgrade"]["101"]);
  // The first purchase can go through only if the scout's starting experience covers the price.
  ASSERT_LE(cost, exp);

  EXPECT_TRUE(ask(anna.did, cgi.scout.set_upgrade, {{"scout", scout_id(anna)}, {"skill", 101}}).succeeded());
  const Json after = scout(anna);
  EXPECT_EQ(read_as<Amount>(after["exp"]), exp - cost);
  EXPECT_EQ(read_as<int>(after["skills"]["101"]), read_as<int>(before["skills"]["101"]).value() + 1);
  EXPECT_FALSE(ask(anna.did, cgi.scout.set_upgrade, {{"scout", scout_id(anna)}, {"skill", 101}}).succeeded());
  // Anna's session names a scout of Boris here, and a player cannot upgrade another's scout.
  EXPECT_FALSE(ask(anna.did, cgi.scout.set_upgrade, {{"scout", scout_id(boris)}, {"skill", 1}}).succeeded());
}

TEST_F(Espionage, CounterIntelligenceGoesOnAndOff) {
  const auto order = [&](std::string_view word) {
    return ask(anna.did, cgi.scout.opposition_scout, {{"target", anna.id}, {"order", word}, {"scout", scout_id(anna)}})
        .succeeded();
  };
  // Nothing is under way yet, so there is nothing to call off.
  EXPECT_FALSE(order("cansel"));
  EXPECT_TRUE(order("opposition"));
  EXPECT_EQ(read_as<int>(scout(anna)["state"]), 6);
  EXPECT_FALSE(order("opposition"));
  // This goes to the scout at index 0, the same one that is in state 6, and it cannot be sent out
  // until it is back at 0.
  EXPECT_FALSE(send(anna, boris.id, "burn").succeeded());
  EXPECT_TRUE(order("cansel"));
  EXPECT_EQ(read_as<int>(scout(anna)["state"]), 0);
}

TEST_F(Espionage, ASortieSpendsAPointAndEndsInAReportForBothSidesOnce) {
  EXPECT_FALSE(send(anna, anna.id, "burglary").succeeded());
  EXPECT_FALSE(send(anna, boris.id, "dance").succeeded());
  ASSERT_TRUE(send(anna, boris.id, "burglary").succeeded());
  const Json busy = scout(anna);
  EXPECT_EQ(read_as<int>(busy["ap"]), most_sortie_points - 1);
  EXPECT_GT(read_as<Seconds>(busy["timer"]), 0);
  EXPECT_GT(read_as<Seconds>(busy["timer_ap"]), 0);
  // The scout is still out, so it takes no second order.
  EXPECT_FALSE(send(anna, boris.id, "burglary").succeeded());

  const Json explored = ask(anna.did, cgi.users.exploring, {}, boris.id).json["scouts"];
  EXPECT_EQ(read_as<bool>(explored.elements().at(0)["free"]), false);
  EXPECT_EQ(read_as<bool>(explored.elements().at(1)["free"]), true);

  run(61 * second);
  EXPECT_TRUE(anna.last("scout_msg").ok());
  EXPECT_TRUE(anna.last("update_scout").ok());
  const Json events = ask(anna.did, cgi.scout.get_event_scout).json["battles"];
  ASSERT_EQ(events.size(), 1);
  const Json content = events.elements().at(0)["content"].unwrapped();
  EXPECT_EQ(content["action"].text(), "burglary");
  // Reading the reports uses them up: the request above took the only one.
  EXPECT_EQ(ask(anna.did, cgi.scout.get_event_scout).json["battles"].size(), 0);
  // Boris learns of it, whether it succeeded or was fought off.
  const bool unseen = content["result"].text() == "runaway";
  // The test accepts any outcome, so what Boris should see is worked out from Anna's report:
  // nothing after a runaway, one report otherwise.
  EXPECT_EQ(ask(boris.did, cgi.scout.get_event_scout).json["battles"].size(), unseen ? 0 : 1);
  if (content["result"].text() == "success") {
    EXPECT_GT(content["rss"]["gold"].number().value_or(0), 0);
  }

  // With the 61 seconds above this makes 92 since the sending, by which time the scout is idle and
  // its timer reads -1.
  run(31 * second);
  EXPECT_EQ(read_as<int>(scout(anna)["state"]), 0);
  EXPECT_EQ(read_as<Seconds>(scout(anna)["timer"]), -1);
}

}  // namespace
}  // namespace brisolt::server
