#pragma once

#include <functional>
#include <string>

#include "core/component.h"
#include "core/load_step.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/protocol/reply.h"

namespace brisolt {

/// The way to the game server over HTTP, and the refreshes of the player's state that many screens ask for.
class libAPI final : public Component {
 public:
  using OnReply = std::function<void(const Reply&)>;
  using Component::Component;

  /// Sends the request and returns at once. `on_reply` runs once, with or without an answer, unless the player is
  /// logged out first: then it never runs.
  void cgi_perform(const Request& request, OnReply on_reply = {});

  /// "http://host:port" of the game server.
  std::string origin() const;

  void update_bonuses(const LoadStep& step = {});
  void load_markers(const LoadStep& step = {});
  void update_vip(const LoadStep& step = {});
  void update_dialogs(const LoadStep& step = {});
  /// Has an army that came home hand in its load.
  void collect_backpage(Id army);
  void use_item(Id item, const WireValue& target);
  /// Gives the selected army a morale potion, offering to buy one where there is none.
  void army_boost();

 private:
  void buy_morale_potion();
  void use_morale_potion();
};

}  // namespace brisolt
