#pragma once

#include <gtest/gtest.h>

#include <list>
#include <optional>
#include <string>
#include <vector>

#include "core/protocol/frame_decoder.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/protocol/reply.h"
#include "engine/base/descriptor.h"
#include "engine/base/temporary_folder.h"
#include "server/net/http_port.h"
#include "server/realm.h"

namespace brisolt::server {

/// A client at the level of the wire.
struct Guest {
  std::string did;
  Id id = 0;
  Descriptor socket;
  FrameDecoder decoder;
  std::vector<Reply> heard;
  std::vector<Millis> heard_at;

  /// The latest message of that name; an empty reply when there has been none.
  Reply last(std::string_view action) const;
  /// The object in the latest tick.
  Json seen(int type, Id id) const;
};

/// A real server on free ports and a virtual clock.
class ServerTest : public testing::Test {
 protected:
  explicit ServerTest(Start start = Start::veteran);

  void restart();
  World& world() { return server->realm().world; }
  Player& player(const Guest& guest) { return world().players.at(guest.id); }

  /// The status and the body.
  std::pair<int, std::string> exchange(const HttpRequest& request);
  Reply ask(std::string_view did, Request request, const FormFields& body = {}, WireValue url = {});
  Reply log_in(std::string_view login, std::string_view password = "open sesame");
  /// Registers a new account, as a sign-in makes none.
  Reply sign_up(std::string_view login, std::string_view password = "open sesame");

  Guest& open_socket();
  /// Signed up and connected.
  Guest& join(std::string_view login);
  void write(Guest& guest, std::string_view bytes);
  void command(Guest& guest, std::string_view action, const JsonObject& data);
  void run(Millis time);

  const libCgiApi cgi;
  TemporaryFolder folder;
  VirtualClock clock;
  ServerOptions options;
  std::optional<Server> server;

 private:
  /// Polls until every byte that either side has written has been read.
  void settle();

  std::list<Guest> guests_;
  Traffic expected_;
};

}  // namespace brisolt::server
