#include "account/links.h"

#include "core/game.h"
#include "core/state/settings.h"
#include "data/texts.h"
#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/engine.h"

namespace brisolt {

std::string link_address(const Game& game, const std::string& name) {
  const auto found = game.settings.links.find(name);
  return found == game.settings.links.end() ? "" : found->second;
}

void open_link(const Game& game, const std::string& name) {
  const std::string address = link_address(game, name);
  if (address.empty() || !game.engine.device.open_link(address)) logging::warning("Cannot open the link {}", name);
}

std::string support_line(const Game& game) {
  const std::string address = link_address(game, "support");
  return address.empty() ? "" : game.TEXTS("privacy_policy.support") + " " + address;
}

}  // namespace brisolt
