#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "drive/saboteur.h"
#include "drive/server_link.h"
#include "drive/wire_log.h"
#include "engine/net/network.h"

namespace brisolt::drive {

/// One client's network. Whatever host the client names, the wire leads to the driver's server, and a request is
/// answered on the next turn. On the way it can be read and tampered with, so the server needs no hooks for tests.
class Wire final : public Network {
 public:
  Wire(ServerLink& link, const Clock& clock) : link_(link), clock_(clock) {}

  // Each of these three holds for one request of a template, such as "building.upgrade". Several for one template take
  // their turns in order.

  /// The request gets this answer, and the server never sees it.
  void reply(const std::string& name, std::string body, int status = 200);
  /// The request fails without an answer, and the server never sees it.
  void drop(const std::string& name);
  /// The server acts at once, but its answer is late; too late, if that is beyond the request's time-out.
  void delay(const std::string& name, Millis time);
  /// From now on every answer comes this much later, on top of whatever else holds it up.
  void lag(Millis time) { lag_ = time; }

  /// A message on the socket, in its frame.
  void push(std::string_view json);
  /// Bytes on the socket, as they are.
  void raw(std::string_view bytes);
  void disconnect();
  /// From now on the socket brings only what `push` and `raw` put on it.
  void mute_server() { staged_.emplace(); }
  /// From now on, what the server sends is spoilt at random.
  void turn_hostile(std::uint64_t seed) { saboteur_.emplace(seed); }
  /// From now on the server speaks for itself again, neither spoilt nor muted.
  void behave();
  bool connected() const { return line_ && line_->open; }

  /// Since it was last asked.
  std::vector<Sent> sent() { return log_.take(); }
  /// Forgets the requests of a game that is about to go.
  void abandon_requests();

  void request(HttpRequest request, std::function<void(const HttpResponse&)> on_response) override;
  std::unique_ptr<TcpStream> connect(const std::string& host, int port, Millis timeout) override;
  void poll() override;
  std::size_t pending_requests() const override { return pending_.size(); }

 private:
  struct Tampering {
    std::optional<HttpResponse> response;
    Millis delay = 0;
  };

  struct Pending {
    HttpRequest request;
    std::function<void(const HttpResponse&)> on_response;
    std::optional<HttpResponse> response;
    Millis due = 0;
    bool times_out = false;
  };

  void plan(const std::string& name, Tampering tampering);
  Tampering take_plan(const std::vector<std::string>& names);
  Line& open_line();
  HttpResponse exchange(HttpRequest request);

  ServerLink& link_;
  const Clock& clock_;
  WireLog log_;
  std::optional<Saboteur> saboteur_;
  std::optional<std::string> staged_;  ///< Unread bytes, once the server is muted.
  std::list<std::pair<std::string, Tampering>> plans_;
  std::list<Pending> pending_;
  std::shared_ptr<Line> line_;  ///< The latest connection.
  Millis lag_ = 0;
};

}  // namespace brisolt::drive
