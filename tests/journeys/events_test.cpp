/*
 * Opens the list of events from the town and follows tournaments from there into their info
 * window. The tests move either the driver's clock or the server's calendar and then compare the
 * scene's state, its texts and the requests sent. The list stays open beneath the info window, so
 * one test can check that both move a tournament on.
 */
#include "core/game.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/state/config.h"
#include "engine/scene/text.h"
#include "events/svc_game_event_info.h"
#include "events/svc_game_events.h"
#include "server/realm.h"
#include "server/server.h"
#include "support/journey.h"
#include "town/lib_town.h"

namespace brisolt {
namespace {

using testing::Contains;
using testing::Field;

class Events : public Journey {
 protected:
  void open_list() {
    game().libTOWN.event_build();
    player.wait_for(Scene::GAME_EVENTS);
  }
  // Counts since the last call of sent() and empties that record, so a second call in a row starts
  // from zero.
  std::size_t info_requests() {
    std::size_t count = 0;
    for (const auto& sent : player.sent()) count += sent.name == "game_event_info";
    return count;
  }
};

TEST_F(Events, TheListGroupsTheCalendarAndATournamentOpensWithItsLevels) {
  open_list();
  const EventGroups& groups = game().SCENES.get<svcGameEvents>().groups();
  EXPECT_THAT(groups.active, Contains(Field(&Tournament::name, "tour_builder")));
  EXPECT_THAT(groups.future, Contains(Field(&Tournament::name, "tour_hunter")));
  EXPECT_THAT(groups.ended, Contains(Field(&Tournament::name, "tour_merchant")));
  // Up to a second may pass between opening the list and this check, so the countdown may still
  // show the full two hours.
  EXPECT_TRUE(player.shows("01:59:59") || player.shows("02:00:00"));

  player.tap_node("event_tour_builder");
  player.wait_for(Scene::GAME_EVENT_INFO);
  const auto& info = game().SCENES.get<svcGameEventInfo>();
  EXPECT_EQ(info.state(), EventState::active);
  EXPECT_FALSE(info.info().levels.empty());
  EXPECT_FALSE(info.info().winners);
  EXPECT_TRUE(game().SCENES.control(Scene::GAME_EVENT_INFO, "row_1"));
}

TEST_F(Events, PassingTheEndFetchesOnceAndShowsTheWinners) {
  open_list();
  player.tap_node("event_tour_builder");
  player.wait_for(Scene::GAME_EVENT_INFO);
  player.tap_node("tab_rank");
  // Drops the request that opened the window; what info_requests() counts later is the fetch
  // caused by the end alone.
  player.sent();
  driver.skip(2 * 3600 * 1000, 60'000);
  player.wait(4000);
  const auto& info = game().SCENES.get<svcGameEventInfo>();
  EXPECT_EQ(info.state(), EventState::ended);
  EXPECT_EQ(info_requests(), 1u);
  ASSERT_TRUE(info.info().winners);
  EXPECT_FALSE(info.info().winners->empty());
  // The fetch at the end renews the window's contents but must not throw the player back to
  // another tab.
  EXPECT_EQ(info.tab(), svcGameEventInfo::Tab::rank);
  EXPECT_TRUE(player.shows_key("game_events.ended_tournament"));
  // The running list moved the tournament on meanwhile.
  EXPECT_THAT(game().SCENES.get<svcGameEvents>().groups().ended, Contains(Field(&Tournament::name, "tour_builder")));
}

TEST_F(Events, TheTimeLeftReadsInHoursAndMinutesAndBelowAnHourInMinutesAlone) {
  // The alliance war runs five days from the calendar's moment of the player.
  server::Realm& realm = driver.server().realm();
  for (const auto& [left, shown] : {std::pair{26 * 3600 + 3 * 60 + 30, "26h 3m"}, {45 * 60 + 59, "45m"}}) {
    // Places the end `left` seconds from now. For the first case that is 93600 + 180 + 30 = 93810
    // seconds, shown as 26h 3m since seconds are cut off. The spare 30 and 59 seconds also keep
    // the minute from changing while the windows open.
    realm.world.players.at(game().CONFIG.user_info.id).events.calendar = realm.now_seconds() - 5 * 86400 + left;
    open_list();
    player.tap_node("event_tour_clan_war");
    player.wait_for(Scene::GAME_EVENT_INFO);
    EXPECT_EQ(game().SCENES.control(Scene::GAME_EVENT_INFO, "event_duration").as<Text>()->text(), shown);
    // Both windows are closed so that the next case opens them afresh with its own calendar.
    game().SCENES.hide(Scene::GAME_EVENT_INFO);
    game().SCENES.hide(Scene::GAME_EVENTS);
  }
}

TEST_F(Events, AnUnknownTournamentIsRefusedAndItsNameCannotLeaveItsSegment) {
  open_list();
  // A copy, so that the name added to the path does not stay in the shared request that the game
  // itself uses.
  auto request = game().cgi.game_event_info;
  request.extend_uri("no such/../name");
  std::optional<Reply> answer;
  player.sent();
  game().api.cgi_perform(request, [&](const Reply& reply) { answer = reply; });
  player.wait(500);
  ASSERT_TRUE(answer);
  // The exchange itself works, and the refusal stands inside the reply, so ok() and succeeded()
  // differ here.
  EXPECT_TRUE(answer->ok());
  EXPECT_FALSE(answer->succeeded());
  // The name stays one segment of the path, whatever it holds.
  EXPECT_THAT(player.sent(), Contains(Field(&drive::Sent::path, testing::HasSubstr("info/no%20such%2F..%2Fname"))));
}

}  // namespace
}  // namespace brisolt
