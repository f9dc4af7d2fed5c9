/*
 * Drives the test player's wire through its tampering calls and checks what reaches the caller.
 * The TappedWire tests hand requests straight to the wire and collect the answers as "status body"
 * strings, while the Launched tests open a stream and read its bytes. Answers wait until time is
 * moved with `player.wait` or `driver.skip`, so a test queues its calls, checks that nothing has
 * come, then moves the clock.
 */
#include "core/protocol/lib_cgi_api.h"
#include "drive/failure.h"
#include "drive/template_names.h"
#include "server/server.h"
#include "support/journey.h"

namespace brisolt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class TappedWire : public Offline {
 protected:
  // The callback appends on arrival, so `answers` holds the order of delivery, not of sending.
  void send(HttpRequest request) {
    player.wire.request(std::move(request), [this](const HttpResponse& response) {
      answers.push_back(fmt::format("{} {}", response.status, response.body));
    });
  }

  HttpRequest request_for(Request request) const {
    // Sample values complete the path: 3 is appended where the uri ends in a slash and is not
    // marked short. `request` is a copy, so the game's own entry stays as it was.
    if (request.uri.ends_with('/') && !request.is_short) request.extend_uri(3);
    request.url = 7;
    return {.method = request.type == Method::GET ? "GET" : "POST", .url = "http://host:1503" + request.path()};
  }

  const HttpRequest upgrade = request_for(*game().cgi.find("building.upgrade"));
  std::vector<std::string> answers;
};

TEST_F(TappedWire, KnowsEveryTemplateByItsPath) {
  for (const Request* request : game().cgi.all()) {
    const HttpRequest http = request_for(*request);
    // `sizeof` counts the closing null, so 17 - 1 cuts the 16 characters of the host and leaves
    // the path.
    EXPECT_THAT(drive::templates_for(http.method, http.url.substr(sizeof "http://host:1503" - 1)),
                Contains(request->name));
  }
  EXPECT_THROW(player.wire.drop("building.upgrad"), drive::Failure);
}

TEST_F(TappedWire, TamperingHoldsOnceEachAndInOrder) {
  player.wire.drop("building.upgrade");
  player.wire.reply("building.upgrade", "{}");
  // The first request uses up the drop and the second the reply; the third finds neither and ends
  // with status 0 in this fixture.
  for (int count = 0; count < 3; ++count) send(upgrade);
  EXPECT_THAT(answers, IsEmpty());
  // Waiting 0 lets no time pass but still delivers what is due.
  player.wait(0);
  EXPECT_THAT(answers, ElementsAre("0 ", "200 {}", "0 "));
}

TEST_F(TappedWire, ADelayEndsAtTheTimeOutAtTheLatest) {
  // The delay is twice the time-out, yet the answer comes at the time-out itself: none one tick
  // before it, status 0 on the tick.
  player.wire.delay("building.upgrade", 2 * upgrade.timeout);
  send(upgrade);
  driver.skip(upgrade.timeout - 1);
  EXPECT_THAT(answers, IsEmpty());
  player.wait(1);
  EXPECT_THAT(answers, ElementsAre("0 "));
}

TEST_F(TappedWire, LogMasksSecretsAndDecodesFields) {
  HttpRequest request = request_for(game().cgi.login);
  request.headers = {{"did", "token-1"}};
  request.body = "login=Ann+%26+Bo&password=hunter2&session=token-1";
  send(request);

  const auto sent = player.sent();
  ASSERT_THAT(sent, ElementsAre("login"));
  EXPECT_EQ(sent[0].line(), "login POST /api/mobile/auth/login did:*** login=Ann+%26+Bo&password=***&session=***");
  EXPECT_EQ(sent[0].field("login"), "Ann & Bo");
  // Reading the log also empties it, which is why the first result is kept in `sent`.
  EXPECT_THAT(player.sent(), IsEmpty());
}

TEST_F(Launched, TheWireCarriesTheServersBytesBesideItsOwn) {
  const auto stream = player.wire.connect("anywhere", 1, 0);
  stream->write(R"({"action":"connect","data":{"did":"unknown"}})");
  player.wait(1000);
  // This read also takes the server's answer off the stream, so the read below finds just the
  // wire's own bytes.
  EXPECT_THAT(stream->read(), testing::HasSubstr(R"("success":0)"));

  player.wire.push("{}");
  player.wire.raw("++");
  player.wire.disconnect();
  player.wait(0);
  EXPECT_EQ(driver.server().traffic().open, 0u);
  // The server already counts no open connection, but the stream reports itself closed after its
  // remaining bytes are read. Pushed text is framed by plus and minus signs, raw bytes are not.
  EXPECT_FALSE(stream->closed());
  EXPECT_EQ(stream->read(), "++++++{}------++");
  EXPECT_TRUE(stream->closed());
}

TEST_F(Launched, AMutedServerSpeaksAgainOnceTheWireBehaves) {
  const auto stream = player.wire.connect("anywhere", 1, 0);
  const auto connect = [&] {
    stream->write(R"({"action":"connect","data":{"did":"unknown"}})");
    player.wait(1000);
    return stream->read();
  };
  player.wire.mute_server();
  player.wire.push("{}");
  // The server's answer to the connect is held back, while the push made on the wire still
  // arrives.
  EXPECT_EQ(connect(), "++++++{}------");
  player.wire.behave();
  EXPECT_THAT(connect(), testing::HasSubstr(R"("success":0)"));
}

}  // namespace
}  // namespace brisolt
