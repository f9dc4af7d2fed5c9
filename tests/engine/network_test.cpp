/*
 * Runs the network client against a real listening socket on the loopback interface, with both
 * ends on one thread. A test sends a request, collects its raw bytes, writes an answer by hand and
 * polls until the callback has stored the response. The listening and the accepted socket are
 * non-blocking, so that reading and polling can take turns, and timeouts follow a virtual clock
 * that the test advances.
 */
#include "engine/net/network.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>

#include "engine/base/descriptor.h"

namespace brisolt {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Plays the other end by hand, on the test's own thread.
class Loopback : public testing::Test {
 protected:
  void SetUp() override {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    ASSERT_EQ(bind(listener.get(), generic, size) | listen(listener.get(), 4), 0);
    getsockname(listener.get(), generic, &size);
    port = ntohs(address.sin_port);
  }

  // Drops the last response and connection first, so that await() and arrived() cannot mistake
  // them for the new ones.
  void send(HttpRequest request) {
    response.reset();
    peer = Descriptor();
    request.url = "http://127.0.0.1:" + std::to_string(port) + request.url;
    network->request(std::move(request), [this](const HttpResponse& got) { response = got; });
  }

  // Returns an empty string while no connection or no byte has come yet: the -1 of the failed call
  // is clamped to 0.
  std::string arrived() {
    if (!peer) peer = Descriptor(accept4(listener.get(), nullptr, nullptr, SOCK_NONBLOCK));
    std::string bytes(1 << 16, '\0');
    bytes.resize(std::max<ssize_t>(0, recv(peer.get(), bytes.data(), bytes.size(), 0)));
    return bytes;
  }

  std::string receive_until(std::string_view end) {
    std::string bytes;
    for (; !bytes.ends_with(end); network->poll()) bytes += arrived();
    return bytes;
  }

  void answer_and_close(std::string_view bytes) {
    ASSERT_EQ(write(peer.get(), bytes.data(), bytes.size()), std::ssize(bytes));
    peer = Descriptor();
  }

  HttpResponse await() {
    while (!response) network->poll();
    return *response;
  }

  Descriptor listener{socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)};
  Descriptor peer;
  int port = 0;
  VirtualClock clock;
  std::unique_ptr<Network> network = make_network(clock);
  std::optional<HttpResponse> response;
};

TEST_F(Loopback, RequestGoesOutAsGivenWithoutProxyOrInjectedHeaders) {
  setenv("http_proxy", "http://127.0.0.1:1", 1);
  // The line break in the second header would begin a header of its own if it went out as it is.
  send({.method = "POST", .url = "/a//b/../c/", .headers = {{"did", "7"}, {"x", "1\r\nevil: 1"}}, .body = "k=v"});
  const std::string request = receive_until("\r\n\r\nk=v");
  EXPECT_THAT(request, testing::StartsWith("POST /a//b/../c/ HTTP/1.1\r\n"));
  EXPECT_THAT(request, HasSubstr("\r\ndid: 7\r\n"));
  EXPECT_THAT(request, Not(HasSubstr("evil")));

  answer_and_close("HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\n{}");
  EXPECT_EQ(await().status, 404);
  EXPECT_EQ(response->body, "{}");
}

TEST_F(Loopback, CutAndOversizedAnswersCountAsNone) {
  // The first promises 4 bytes and brings 2; the second gives no length, so it ends with the
  // connection, one byte over the limit of 5.
  for (const char* answer : {"HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\n12", "HTTP/1.1 200 OK\r\n\r\n123456"}) {
    send({.url = "/", .max_response_bytes = 5});
    receive_until("\r\n\r\n");
    answer_and_close(answer);
    EXPECT_EQ(await().status, 0) << answer;
  }
}

TEST_F(Loopback, SilenceEndsByTheGivenClock) {
  send({.url = "/", .timeout = 5000});
  receive_until("\r\n\r\n");
  clock.advance(4999);
  network->poll();
  EXPECT_FALSE(response);
  clock.advance(1);
  EXPECT_EQ(await().status, 0);
  EXPECT_EQ(network->pending_requests(), 0u);
}

TEST_F(Loopback, StreamLosesNoByteOnAShortWriteOrAtTheEnd) {
  const auto stream = network->connect("localhost", port, 5000);
  ASSERT_TRUE(stream);
  const std::string message = std::string(16 << 20, 'x') + "end";
  stream->write(message);
  std::string received;
  // The message is 16 MiB and 3 bytes, more than a socket usually takes at once, so the rest has
  // to go out during these calls of read().
  for (; received.size() < message.size(); received += arrived()) ASSERT_EQ(stream->read(), "");
  EXPECT_TRUE(received == message);

  answer_and_close("farewell");
  std::string last;
  while (!stream->closed()) last += stream->read();
  EXPECT_EQ(last, "farewell");

  listener = Descriptor();
  EXPECT_FALSE(network->connect("127.0.0.1", port, 5000));
}

}  // namespace
}  // namespace brisolt
