#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/protocol/lib_cgi_api.h"
#include "server/net/form.h"
#include "server/net/http_port.h"
#include "server/realm.h"

namespace brisolt::server {

/// One request, as its handler sees it.
struct Call {
  Realm& realm;
  std::string suffix;  ///< The path's segment after the template's `uri`.
  Form form;
  /// What the route's prelude made from the request before the world was locked, such as a password's hash.
  std::map<std::string, std::string, std::less<>> early;

  /// Empty when the field is absent.
  std::string text(std::string_view field) const;
  /// These are 0 for anything but a whole number.
  std::int64_t number(std::string_view field) const;
  std::int64_t suffix_number() const;
};

/// Finds the template that a request was made from, checks its sender and runs its handler.
class Routes {
 public:
  using Handler = std::function<JsonObject(Call&, Player&)>;
  using OpenHandler = std::function<JsonObject(Call&)>;

  /// The `error` of a request whose `did` is missing or unknown.
  static constexpr int bad_did = 401;

  const libCgiApi cgi;

  /// For the requests of a player who is signed in.
  void on(const Request& request, Handler handler);
  /// Work that needs no world, done before the world is locked: it fills `Call::early` from the form.
  using Prelude = std::function<void(const Form& form, std::map<std::string, std::string, std::less<>>& early)>;

  /// For those before the sign-in. They need the device token if their template carries it.
  void open(const Request& request, OpenHandler handler, Prelude prelude = {});

  /// The request's template, form and prelude, which need no lock.
  struct Prepared {
    const Request* request = nullptr;
    std::string suffix;
    Form form;
    std::map<std::string, std::string, std::less<>> early;
    HttpStatus refused = HttpStatus::ok;
  };
  Prepared prepare(const HttpRequest& request) const;
  /// Under the world's lock.
  HttpResponse answer(Realm& realm, const HttpRequest& request, Prepared prepared) const;
  HttpResponse answer(Realm& realm, const HttpRequest& request) const {
    return answer(realm, request, prepare(request));
  }

 private:
  using Route = std::function<JsonObject(Call&, std::string_view did)>;

  std::map<const Request*, Route> routes_;
  std::map<const Request*, Prelude> preludes_;
};

}  // namespace brisolt::server
