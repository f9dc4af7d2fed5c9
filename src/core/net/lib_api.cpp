/*
 * Turns a request description into an HTTP request and its response into a `Reply`. The sender
 * decides which identity goes into the header, the method decides whether there is a form body,
 * and the callback is tied to the player's session. Printing is an optional side branch on the way
 * out and on the way back.
 */
#include "core/net/lib_api.h"

#include "core/game.h"
#include "core/helpers/record_printer.h"
#include "core/state/config.h"
#include "core/state/settings.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/net/network.h"

namespace brisolt {
namespace {

constexpr int http_ok = 200;

// An empty result, as for any other sender, means that no `did` header is sent.
std::string did_of(const Game& game, Request::Sender sender) {
  switch (sender) {
    case Request::Sender::player: return game.CONFIG.did;
    case Request::Sender::device: return game.settings.device_token;
    default: return {};
  }
}

// Only a body that came with status 200 is parsed. Whatever does not make a good reply keeps its
// text in `raw`, so callbacks can still be given a `Reply` after a failure.
Reply reply_of(const HttpResponse& response) {
  Reply reply{.json = response.status == http_ok ? Json::parse(response.body) : Json()};
  return reply.ok() ? reply : Reply{.raw = response.body};
}

void print_request(const Request& request, const HttpRequest& http) {
  JsonObject body;
  // Some requests carry the session token in their body as well.
  for (const auto& [key, value] : request.body) body.set(key, key == "did" ? std::string("***") : value.text());
  // Printed from the request's own fields, not from the encoded form; the `did` header is not part
  // of the output.
  logging::info("{} {} {}\n{}", request.name, http.method, http.url, pt(Json::parse(body.to_json())));
}

void print_reply(const Reply& reply) {
  // A text that does not decode cannot be masked, and might be half a sign-in reply.
  logging::info("event.response:\n{}", reply.ok() ? pt(reply.json) : fmt::format("{} B", reply.raw.size()));
}

}  // namespace

std::string libAPI::origin() const { return fmt::format("http://{}:{}", game.ip_addr, game.settings.port); }

void libAPI::cgi_perform(const Request& request, OnReply on_reply) {
  const bool is_post = request.type == Method::POST;
  HttpRequest http{.method = is_post ? "POST" : "GET",
                   .url = origin() + request.path(),
                   .headers = {{"Content-Type", "application/x-www-form-urlencoded"}}};
  if (auto did = did_of(game, request.sender); !did.empty()) http.headers.emplace_back("did", std::move(did));
  if (is_post) http.body = params2uri(request.body);
  if (game.settings.IS_PRINT_REQUEST) print_request(request, http);

  auto deliver = [this, on_reply = std::move(on_reply)](const HttpResponse& response) {
    const Reply reply = reply_of(response);
    if (game.settings.IS_PRINT_REQUEST) print_reply(reply);
    call(on_reply, reply);
  };
  // The guard drops the callback once the session's lifetime has ended, so a late response cannot
  // write into the next player's state.
  game.engine.network.request(std::move(http), game.session.lifetime().guard(std::move(deliver)));
}

}  // namespace brisolt
