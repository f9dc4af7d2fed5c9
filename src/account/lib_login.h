#pragma once

#include <functional>
#include <string>

#include "core/component.h"

namespace brisolt {

struct Config;
struct Credentials;
struct Reply;
struct Request;

/// Turns a sign-in into a running session. It shows the busy indicator meanwhile, and a toast for whatever fails.
class libLogin final : public Component {
 public:
  /// Runs once, after the session has started or the toast is up.
  using Event = std::function<void(const Reply&)>;
  using Component::Component;

  void set_login(const std::string& login, const std::string& password, const Event& event = {});
  /// An account that the server does not know is registered on the spot.
  void set_google_login(const std::string& mail, const Event& event = {});

  /// The session start: makes `state` the player's, saves it, and swaps the sign-in screens for the loader.
  void ingame(Config state, const Reply& reply);

 private:
  void set_google_reg(const std::string& mail, const Event& event);
  Request google_request(Request request, const std::string& mail) const;
  void error_message(int code);
  /// False, with the toast shown and nothing changed, when the reply opens no session.
  bool enter(const Reply& reply, const Credentials& credentials);
  void fetch_alliance();
};

}  // namespace brisolt
