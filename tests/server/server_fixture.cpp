/*
 * Runs a server inside the test and plays its clients over loopback, by HTTP and by plain sockets.
 * Time passes only when the virtual clock is advanced, and socket traffic moves when settle polls
 * the server, so run alternates the two in small steps. What a guest writes and reads is counted
 * in expected_ and compared with the server's own counters, which tells settle when nothing is
 * left under way. A guest must sign up by HTTP to get the did that its socket's connect command
 * carries; join does both.
 */
#include "server/server_fixture.h"

#include <httplib.h>

#include <ranges>

#include "server/net/loopback.h"

namespace brisolt::server {

// Walks from the newest message back. A message without an action yields an empty optional, which
// equals no name and is passed over.
Reply Guest::last(std::string_view action) const {
  for (auto each = heard.rbegin(); each != heard.rend(); ++each) {
    const Reply& message = *each;
    if (message.get<std::string>("action") == action) return message;
  }
  return {};
}

Json Guest::seen(int type, Id object) const {
  for (const Json& record : last("tick").json["data"].elements()) {
    // Type and id must match in the same record. Without a tick, or without such a record, the
    // result is an empty value.
    if (read_as<int>(record["b"]) == type && read_as<Id>(record["a"]) == object) return record;
  }
  return {};
}

// Port 0 lets the system choose a free one, so tests can run side by side. The class declares
// folder before options, and that order must stay, because the folder's path is read here.
ServerTest::ServerTest(Start start)
    : options{.settings = {.port = 0,
                           .socket_port = 0,
                           .device_token = "token of the device",
                           .credential_key = std::string(32, 'k'),
                           .credential_vector = std::string(16, 'v'),
                           .derivation_key = std::string(32, 'd'),
                           .derivation_vector = std::string(16, 'w')},
              .data_dir = folder.path(),
              .start = start} {
  restart();
}

// The old server has to be gone before the new one opens the same folder, as a world is open in
// one server at a time. Guests lose their sockets but stay in the list with their did and id, so
// HTTP requests go on working for them.
void ServerTest::restart() {
  for (Guest& guest : guests_) guest.socket = Descriptor();
  // A new server counts its traffic from zero; with the old totals settle would wait for bytes
  // that nobody sends.
  expected_ = {};
  server.reset();
  server.emplace(options, clock);
}

std::pair<int, std::string> ServerTest::exchange(const HttpRequest& request) {
  httplib::Client client(loopback, server->http_port());
  // Targets go out as the test wrote them, so a malformed one such as "/%" arrives unmended.
  client.set_url_encode(false);
  client.set_tcp_nodelay(true);
  const httplib::Headers headers{{"did", request.did}};
  const auto result = request.method == "GET"
                          ? client.Get(request.target, headers)
                          : client.Post(request.target, headers, request.body, "application/x-www-form-urlencoded");
  // Status 0 means that no reply came, which no real HTTP status can be confused with.
  return result ? std::pair(result->status, result->body) : std::pair(0, std::string());
}

Reply ServerTest::ask(std::string_view did, Request request, const FormFields& body, WireValue url) {
  // Fields given by the test replace the table's own, and the others keep their values. The url is
  // replaced even when the caller leaves it out.
  for (const auto& [name, value] : body) request.body[name] = value;
  request.url = std::move(url);
  const char* method = request.type == Method::GET ? "GET" : "POST";
  const auto [status, text] = exchange({method, request.path(), std::string(did), params2uri(request.body)});
  // A status other than 200 becomes an empty reply, so a test that needs the number calls
  // exchange.
  return {status == 200 ? Json::parse(text) : Json()};
}

Reply ServerTest::log_in(std::string_view login, std::string_view password) {
  return ask("", cgi.login, {{"login", login}, {"password", password}});
}

Reply ServerTest::sign_up(std::string_view login, std::string_view password) {
  return ask("", cgi.user, {{"login", login}, {"password", password}, {"email", ""}});
}

Guest& ServerTest::open_socket() {
  // Made in the list first, so the returned reference holds however many guests follow. The
  // connection belongs to no player until a connect command is sent.
  Guest& guest = guests_.emplace_back();
  guest.socket = Descriptor(::socket(AF_INET, SOCK_STREAM, 0));
  const sockaddr_in address{AF_INET, htons(static_cast<in_port_t>(server->socket_port())), {htonl(INADDR_LOOPBACK)}};
  const int on = 1;
  ::setsockopt(guest.socket.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  EXPECT_EQ(::connect(guest.socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  return guest;
}

Guest& ServerTest::join(std::string_view login) {
  const Reply session = sign_up(login);
  Guest& guest = open_socket();
  guest.did = session.get<std::string>("did").value();
  guest.id = session.get<UserInfo>("user")->id;
  command(guest, "connect", JsonObject().set("did", guest.did));
  return guest;
}

void ServerTest::write(Guest& guest, std::string_view bytes) {
  // A failed assertion returns before the bytes are counted, so settle does not wait for them.
  // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a signal that would
  // end the tests.
  ASSERT_EQ(::send(guest.socket.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
  expected_.bytes_received += bytes.size();
  settle();
}

void ServerTest::command(Guest& guest, std::string_view action, const JsonObject& data) {
  write(guest, JsonObject().set("action", action).set("data", data).to_json());
  // Ticks are a second apart at most, so after this the guest has heard one that follows the
  // command.
  run(second);
}

void ServerTest::run(Millis time) {
  // Time moves in whole steps: 1000 makes 20 of them, and 120 is rounded up to 150.
  constexpr Millis step = 50;
  for (Millis passed = 0; passed < time; passed += step) {
    clock.advance(step);
    settle();
  }
}

void ServerTest::settle() {
  do {
    server->poll();
    for (Guest& guest : guests_) {
      char bytes[16 << 10];
      // Does not block. A guest without a socket, a closed connection and one with nothing to read
      // are all skipped; what exceeds the buffer waits for the next round.
      const auto count = guest.socket ? ::recv(guest.socket.get(), bytes, sizeof bytes, MSG_DONTWAIT) : 0;
      if (count <= 0) continue;
      expected_.bytes_sent += static_cast<std::size_t>(count);
      for (const Json& message : guest.decoder.feed({bytes, static_cast<std::size_t>(count)})) {
        guest.heard.push_back({message});
        // Kept in step with heard: the same index gives a message and its time.
        guest.heard_at.push_back(clock.steady());
      }
    }
  } while (server->traffic().bytes_received < expected_.bytes_received ||
           server->traffic().bytes_sent > expected_.bytes_sent);
}

}  // namespace brisolt::server
