/*
 * Matches a request to its template and runs the handler registered for it, in two steps. prepare
 * finds the template, checks the method, reads the form and runs the prelude, all without the
 * realm; answer then works on the realm. on and open wrap each handler in the check of its sender.
 * Handlers are kept by the template's address, so they must be registered with the very objects
 * that cgi.all() lists.
 */
#include "server/routes.h"

#include <cmath>
#include <optional>

#include "engine/base/log.h"
#include "server/players/holdings.h"
#include "server/town/town.h"

namespace brisolt::server {
namespace {

struct Match {
  const Request* request = nullptr;
  std::string suffix;
};

// Text that is no number and a fraction both give 0: 12.5 is not cut to 12. The caller cannot tell
// these from a sent 0.
std::int64_t whole_number(std::string_view text) {
  const double number = parse_number(text).value_or(0);
  return number == std::floor(number) ? static_cast<std::int64_t>(number) : 0;
}

/// The one segment, perhaps empty, that follows the template's part of the path.
std::optional<std::string_view> suffix_of(std::string_view path, const Request& request) {
  // With a base of /a/b, the path /a/b/7 gives 7 and /a/b gives an empty suffix, which still is a
  // match. /a/bc fails for want of a slash after the base, and /a/b/7/8 because the rest has a
  // second slash.
  std::string base = std::string(request.no_mobile ? "" : uri_prefix) + request.uri;
  if (base.ends_with('/')) base.pop_back();
  if (!path.starts_with(base)) return {};
  path.remove_prefix(base.size());
  if (path.ends_with('/')) path.remove_suffix(1);
  if (path.empty()) return path;
  if (request.is_short || path.rfind('/') != 0) return {};
  return path.substr(1);
}

/// Where one template's path continues another's, the longer one is meant.
Match find_template(const libCgiApi& cgi, std::string_view path) {
  Match best;
  for (const Request* request : cgi.all()) {
    const auto suffix = suffix_of(path, *request);
    if (suffix && (!best.request || request->uri.size() > best.request->uri.size())) {
      // Decoded only after the split, so that an encoded slash stays part of the suffix.
      best = {request, percent_decoded(*suffix)};
    }
  }
  return best;
}

JsonObject refuse_sender(const Request& request) {
  logging::info("server: {} refused for its did", request.name);
  // Goes out with HTTP status ok; only the error in the body tells of the refusal.
  return refusal(Routes::bad_did);
}

}  // namespace

std::string Call::text(std::string_view field) const {
  const auto found = form.find(field);
  return found == form.end() ? "" : found->second;
}

std::int64_t Call::number(std::string_view field) const { return whole_number(text(field)); }

std::int64_t Call::suffix_number() const { return whole_number(suffix); }

void Routes::on(const Request& request, Handler handler) {
  routes_[&request] = [&request, handler = std::move(handler)](Call& call, std::string_view did) {
    Player* player = call.realm.world.find_account(&Account::did, did);
    if (!player) return refuse_sender(request);
    // Brings the player up to the present, so that the handler does not work with ended bonuses or
    // a town left behind.
    drop_ended_bonuses(*player, call.realm.now());
    advance_town(call.realm, *player);
    return handler(call, *player);
  };
}

void Routes::open(const Request& request, OpenHandler handler, Prelude prelude) {
  // An empty prelude is not stored, as prepare calls whatever it finds and calling an empty
  // std::function throws.
  if (prelude) preludes_[&request] = std::move(prelude);
  routes_[&request] = [&request, handler = std::move(handler)](Call& call, std::string_view did) {
    const bool needs_token = request.sender == Request::Sender::device;
    return needs_token && did != call.realm.options.settings.device_token ? refuse_sender(request) : handler(call);
  };
}

Routes::Prepared Routes::prepare(const HttpRequest& request) const {
  // The live chat sends its fields in the query.
  const std::string_view target = request.target;
  const auto query_at = target.find('?');
  Match match = find_template(cgi, target.substr(0, query_at));
  if (!match.request) return {.refused = HttpStatus::not_found};
  if (request.method != (match.request->type == Method::GET ? "GET" : "POST")) {
    return {.refused = HttpStatus::wrong_method};
  }
  Prepared prepared{.request = match.request, .suffix = std::move(match.suffix), .form = parse_form(request.body)};
  if (query_at != std::string_view::npos) prepared.form.merge(parse_form(target.substr(query_at + 1)));
  // Runs last, so that it sees the query's fields as well as the body's.
  if (const auto prelude = preludes_.find(match.request); prelude != preludes_.end()) {
    prelude->second(prepared.form, prepared.early);
  }
  return prepared;
}

HttpResponse Routes::answer(Realm& realm, const HttpRequest& request, Prepared prepared) const {
  if (!prepared.request) return {prepared.refused};
  const auto route = routes_.find(prepared.request);
  if (route == routes_.end()) {
    logging::warning("server: {} has no handler", prepared.request->name);
    return {HttpStatus::not_found};
  }
  Call call{realm, std::move(prepared.suffix), std::move(prepared.form), std::move(prepared.early)};
  return {HttpStatus::ok, route->second(call, request.did).to_json()};
}

}  // namespace brisolt::server
