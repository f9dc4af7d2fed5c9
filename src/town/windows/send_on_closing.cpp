/*
 * Sends a closing window's request and covers the wait with the loading overlay, or sends it with
 * an empty handler when all scenes are closing.
 */
#include "town/windows/send_on_closing.h"

#include <fmt/format.h>

#include <utility>

#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/svc_loader.h"

namespace brisolt {

std::string as_pairs(const ItemCounts& items) {
  std::string text;
  for (const auto& [item, count] : items) text += fmt::format("{}{},{}", text.empty() ? "" : ",", item, count);
  return text;
}

// During a general closing on_reply is dropped, so callers can't count on it being run.
void send_on_closing(Game& game, const Request& request, std::function<void(const Reply&)> on_reply) {
  if (game.SCENES.closing_all()) return game.api.cgi_perform(request, [](const Reply&) {});

  svcLoader& loader = game.SCENES.get<svcLoader>();
  loader.mini_load_show();
  game.api.cgi_perform(request, [&loader, on_reply = std::move(on_reply)](const Reply& reply) {
    // The reply is handled before the overlay goes, so its changes are made while the overlay is
    // still up.
    on_reply(reply);
    loader.mini_load_hide();
  });
}

}  // namespace brisolt
