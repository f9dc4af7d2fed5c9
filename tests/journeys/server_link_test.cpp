/*
 * Checks the client's link to its server: signing in, a server restart, two clients in one world
 * and repeatable runs. ask() turns the callback of a request into a plain return value, which lets
 * the tests send requests without going through a screen.
 */
#include "core/net/lib_api.h"
#include "core/state/config.h"
#include "support/journey.h"

namespace brisolt {
namespace {

using testing::IsEmpty;

Reply ask(Client& player, const Request& request) {
  std::optional<Reply> answer;
  player.game().api.cgi_perform(request, [&](const Reply& reply) { answer = reply; });
  // Runs the game on until the callback has filled answer, a local that the callback holds by
  // reference and that is gone once the function returns.
  player.driver.wait_until("the reply", [&] { return answer.has_value(); });
  return *answer;
}

TEST_F(Launched, SignsInAndLoadsToTheTown) {
  player.sign_in();

  EXPECT_THAT(player.sent(), testing::IsSupersetOf({"server", "timestamp", "reference.upgrades", "connect"}));
  EXPECT_TRUE(player.is_open(Scene::TOWN));
  EXPECT_TRUE(player.wire.connected());
  EXPECT_TRUE(game().CONFIG.world.my_castle);
  EXPECT_GT(game().CONFIG.buildings.level_of("castle"), 1);
}

TEST_F(Journey, TheWorldSurvivesTheServersRestart) {
  const std::string did = game().CONFIG.did;
  auto bookmark = game().cgi.marker.append;
  bookmark.body = {{"text", "Ford"}, {"label", 1}, {"x", 5000}, {"y", 6000}};
  ASSERT_TRUE(ask(player, bookmark).succeeded());
  // The marker was sent without the client's own list taking it up, so the one found after the
  // restart must have come from the server.
  ASSERT_THAT(game().CONFIG.markers, IsEmpty());

  driver.link().stop();
  player.wait_for(Scene::START);
  driver.link().start();
  player.restart();
  player.sign_in();

  EXPECT_EQ(game().CONFIG.did, did);
  EXPECT_EQ(game().CONFIG.markers.of("Ford").x, 5000);
}

TEST_F(Journey, TwoPlayersShareOneWorld) {
  Client& neighbour = driver.add_client();
  neighbour.sign_in();
  const Config& theirs = neighbour.game().CONFIG;
  EXPECT_NE(theirs.world.my_castle.value().position(), game().CONFIG.world.my_castle.value().position());

  auto spying = game().cgi.users.exploring;
  spying.url = theirs.user_info.id;
  const Reply seen_from_outside = ask(player, spying);
  EXPECT_GT(seen_from_outside.get<Amount>("plac"), 0);
  // The castle is the same to both; the scouts that could be sent are each one's own.
  const Reply seen_from_inside = ask(neighbour, spying);
  for (const char* field : {"plac", "arms", "rss_cost", "target"}) {
    EXPECT_EQ(seen_from_outside.json[field], seen_from_inside.json[field]) << field;
  }
}

TEST(Driver, TheSameStepsGiveTheSameGame) {
  const auto play = [] {
    // A new driver for each run. Clock, requests and screen texts are joined into one string, so a
    // difference in timing or chance shows up in the comparison.
    drive::Driver driver;
    Client& player = driver.add_client();
    player.sign_in();
    driver.wait(10'000);
    return fmt::format("{} {} {}", driver.clock().steady(), testing::PrintToString(player.sent()),
                       fmt::join(player.texts(), "|"));
  };
  EXPECT_EQ(play(), play());
}

}  // namespace
}  // namespace brisolt
