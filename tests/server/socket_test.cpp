/*
 * Checks the socket side of the server: how a stream is cut into commands, who may command, when
 * connections are closed, and what the ticks show. Most tests join guests, send commands and then
 * read what each guest has heard or look straight into the world. Since command lets a virtual
 * second pass, a tick or an answer can be examined right after it. The time limits are tested by
 * adding up those seconds, so an extra command in such a test shifts its schedule.
 */
#include <sys/socket.h>

#include <cerrno>
#include <set>

#include "server/net/command_splitter.h"
#include "server/server_fixture.h"
#include "server/world/terrain.h"
#include "world/rules/unik_builds.h"

namespace brisolt::server {
namespace {

class Socket : public ServerTest {
 protected:
  /// The type codes in the tick that follows.
  std::multiset<int> look_at(Guest& guest, Point centre, double reach = 2000) {
    // The view reaches the same distance to each side: a centre of 5000 with a reach of 2000 spans
    // 3000 to 7000.
    command(guest, "scrollTo",
            JsonObject()
                .set("x1", centre.x - reach)
                .set("y1", centre.y - reach)
                .set("x2", centre.x + reach)
                .set("y2", centre.y + reach));
    // A multiset, so that callers can count how many objects of a type are in view.
    std::multiset<int> types;
    for (const Json& record : guest.last("tick").json["data"].elements()) types.insert(*read_as<int>(record["b"]));
    return types;
  }
};

TEST(CommandSplitter, FindsTheSameCommandsHoweverTheStreamIsCut) {
  // Stray bytes surround three good commands. The first holds braces, an escaped quote and a
  // backslash inside a string, none of which may end it; the second is nested; {broken} must be
  // dropped without taking its neighbours along.
  const std::string_view stream = R"( 7}{"a":"}{\"\\"}{"b":{"c":[]}}{broken}x{"d":1})";
  // Both ends are included, where one of the two parts is empty. The splitter is new for each cut,
  // because it carries an unfinished command from one feed to the next.
  for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
    CommandSplitter splitter;
    std::string found;
    for (const auto part : {stream.substr(0, cut), stream.substr(cut)}) {
      for (const Json& command : splitter.feed(part)) found += command.dump();
    }
    EXPECT_EQ(found, R"({"a":"}{\"\\"}{"b":{"c":[]}}{"d":1})") << cut;
  }
}

TEST_F(Socket, ABadDidIsRefusedAndNeitherSeesNorCommands) {
  const Guest& anna = join("anna");
  // A reference into the world, so the last check sees the army as it is after the commands.
  const FieldArmy& army = *world().armies_of(anna.id).front();
  Guest& stranger = open_socket();
  command(stranger, "connect", JsonObject().set("did", ""));
  // One sender has no valid did and the other is a real player who does not own the army.
  for (Guest* other : {&stranger, &join("boris")}) {
    command(*other, "move", JsonObject().set("army", army.id).set("x", 1000).set("y", 1000));
  }
  // The refusal is the only message: a stranger gets no ticks either.
  ASSERT_EQ(stranger.heard.size(), 1U);
  EXPECT_EQ(stranger.last("connect").get<int>("success"), 0);
  EXPECT_EQ(army.state, ArmyState::DEFENSE);
}

TEST_F(Socket, AConnectionThatIsNoPlayersWithinFiveSecondsIsClosedAndThePlayersStay) {
  Guest& anna = join("anna");
  Guest& silent = open_socket();
  Guest& refused = open_socket();
  command(refused, "connect", JsonObject().set("did", "nobody's"));
  Guest& slow = open_socket();
  // Half a command, to show that having sent something does not buy more time.
  write(slow, R"({"action":"conn)");
  run(2 * second);
  Guest& late = join("boris");
  // The fixture reads all that comes, so that a socket that is still open has nothing to be read.
  const auto is_closed = [](const Guest& guest) {
    char byte = 0;
    const auto got = ::recv(guest.socket.get(), &byte, 1, MSG_DONTWAIT | MSG_PEEK);
    return got == 0 || (got < 0 && errno != EAGAIN);
  };
  // By now silent and refused have been open for 1 + 2 + 1 = 4 seconds, counting the command of
  // refused, the run and the joining of boris; slow has been open for 3. Three seconds more bring
  // them to 7 and 6, past the limit of five.
  for (const Guest* stranger : {&silent, &refused, &slow}) EXPECT_FALSE(is_closed(*stranger));

  run(3 * second);
  for (const Guest* stranger : {&silent, &refused, &slow}) EXPECT_TRUE(is_closed(*stranger));
  EXPECT_EQ(refused.last("connect").get<int>("success"), 0) << "closed before its refusal";
  const std::size_t heard = anna.heard.size();
  run(2 * second);
  for (const Guest* player : {&anna, &late}) {
    EXPECT_FALSE(is_closed(*player));
    // The last message is at most a second old, so ticks still come to those who stay.
    EXPECT_GE(player->heard_at.back(), clock.steady() - second);
  }
  EXPECT_GT(anna.heard.size(), heard);
  EXPECT_EQ(server->realm().online.size(), 2U);
}

TEST_F(Socket, JunkEndsNothing) {
  Guest& anna = join("anna");
  const Id army = world().armies_of(anna.id).front()->id;
  // Bytes that are no text, an array, an empty object, an action that is a number, and commands
  // whose data is absent or of the wrong kind.
  write(anna, "\xff\x01 [1,2]{}{\"action\":7}{\"action\":\"move\"}{\"action\":\"scrollTo\",\"data\":[]}");
  for (const char* action :
       {"move", "moveToAttack", "moveToAttackCity", "moveToReinforce", "moveToGathering", "scrollTo"}) {
    for (const double junk : {-9e15, 0.0, 9e15}) {
      // The first corner has the opposite sign in x, so -9e15 gives a view whose left edge lies
      // right of its right edge, while 9e15 gives an immensely wide one.
      JsonObject data = JsonObject().set("army", army).set("x1", -junk).set("y1", junk);
      for (const char* field : {"x", "y", "x2", "y2", "attack", "gathering"}) data.set(field, junk);
      command(anna, action, data);
    }
  }
  // A sensible answer about the same army shows that the server and the army have both outlasted
  // the junk.
  command(anna, "getArmy", JsonObject().set("army", army));
  EXPECT_EQ(read_as<Id>(anna.last("getArmy").json["army"]["a"]), army);
}

TEST_F(Socket, AFaceIsShownOnlyOverOnesOwnCastleOrArmy) {
  Guest& anna = join("anna");
  const Guest& boris = join("boris");
  const FieldArmy& army = *world().armies_of(anna.id).front();
  const FieldArmy& stranger = *world().armies_of(boris.id).front();
  const Player& castle = world().players.at(anna.id);
  struct Case {
    JsonObject data;
    int success;
  };
  // One's own castle and army succeed and those of another fail. The last two fail for the emotion
  // 7 and for naming neither a city nor an army.
  const Case cases[] = {
      {JsonObject().set("city", anna.id).set("emotion", 3), 1},
      {JsonObject().set("army", army.id).set("emotion", 101), 1},
      {JsonObject().set("city", boris.id).set("emotion", 3), 0},
      {JsonObject().set("army", stranger.id).set("emotion", 3), 0},
      {JsonObject().set("city", anna.id).set("emotion", 7), 0},
      {JsonObject().set("emotion", 1), 0},
  };
  for (const Case& sent : cases) {
    command(anna, "emotion", sent.data);
    const auto heard = anna.last("emotion");
    EXPECT_EQ(heard.get<int>("success"), sent.success) << sent.data.to_json();
  }
  // An accepted face comes back with its number and the place of the castle it belongs to.
  command(anna, "emotion", JsonObject().set("city", anna.id).set("emotion", 5));
  EXPECT_EQ(anna.last("emotion").get<int>("emotion"), 5);
  EXPECT_EQ(anna.last("emotion").get<double>("x"), castle.castle.x);
  EXPECT_EQ(anna.last("emotion").get<double>("y"), castle.castle.y);
}

TEST_F(Socket, TicksComeEverySecondAndLeaveTheClientRoomToSpeak) {
  Guest& anna = join("anna");
  // Queued all at once, so any spacing between them is the server's doing.
  for (int count = 0; count < 20; ++count) server->realm().push(anna.id, "update_rss");
  run(10 * second);

  int pushes = 0;
  Millis last_tick = 0;
  // Starts at 1, as a gap needs a message before it.
  for (std::size_t at = 1; at < anna.heard.size(); ++at) {
    // The clock moves in steps of 50, so a gap above 100 is at least 150. Twenty pushes at that
    // pace take about 3 of the 10 seconds.
    EXPECT_GT(anna.heard_at[at] - anna.heard_at[at - 1], 100);
    // Holds for pushes as well as ticks: a full queue must not hold up the next tick.
    EXPECT_LE(anna.heard_at[at] - last_tick, second);
    if (anna.heard[at].get<std::string>("action") == "tick") {
      last_tick = anna.heard_at[at];
    } else {
      ++pushes;
    }
  }
  EXPECT_EQ(pushes, 20);
}

TEST_F(Socket, TheZoneFollowsTheViewAndEveryTypeIsSomewhere) {
  Guest& anna = join("anna");
  const auto at_home = look_at(anna, player(anna).castle, 1500);
  for (const int type : {16, 40, 60, 80}) EXPECT_TRUE(at_home.contains(type)) << type;
  EXPECT_EQ(at_home.count(1), 4U);
  EXPECT_GE(at_home.count(20), 6U);

  const auto at_a_mine = look_at(anna, centre_of({ar_mining[0].x, ar_mining[0].y}));
  EXPECT_EQ(at_a_mine.count(1), 1U);
  EXPECT_EQ(at_a_mine.count(30), 1U);
  EXPECT_EQ(at_a_mine.count(50), 4U);
  // Her armies are in the tick although the view has moved to the mine. This must come before the
  // next look, since seen reads only the latest tick.
  for (const FieldArmy* army : world().armies_of(anna.id)) EXPECT_TRUE(anna.seen(10, army->id));
  EXPECT_EQ(look_at(anna, centre_of({ar_fort[0].x, ar_fort[0].y})).count(70), 1U);
}

TEST_F(Socket, LookingAtTheWildernessAddsNothingToTheSavedWorld) {
  Guest& anna = join("anna");
  // Compared as text, so a site that is added or changed by mere looking shows up.
  const std::string before = to_json(world().sites);
  // The reach goes far beyond the centre's own coordinates. The size counts objects, not distinct
  // types, and its upper bound shows that so wide a view is not answered in full.
  const auto types = look_at(anna, {50'000, 100'000}, 1e9);
  EXPECT_GT(types.size(), 10U);
  EXPECT_LT(types.size(), 100U);
  EXPECT_EQ(to_json(world().sites), before);
}

}  // namespace
}  // namespace brisolt::server
