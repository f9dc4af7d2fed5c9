#include "tutorial/tutorial_core.h"

#include "core/game.h"
#include "core/net/lib_api.h"
#include "core/state/config.h"
#include "ui/kit/toast.h"

namespace brisolt {
namespace {

constexpr std::size_t chapter_count = 70;

std::optional<std::string> progress_in(const Reply& reply) {
  return read_as<std::string>(reply.json["tutorial"]["hash"]);
}

}  // namespace

void TutorialCore::_set_tutorial(const LoadStep& step) {
  game.api.cgi_perform(game.cgi.users.get_tutorial, [this, step](const Reply& reply) {
    if (!reply.succeeded()) {
      if (reply.ok()) toast_error(game, "error_data_tutorial");
      return call(step.failed);
    }
    // Only an empty record means a new account. Taking a garbled one for that would wipe the progress on the server.
    const Json stored = reply.json["tutorial"];
    new_user = (stored.is_object() || stored.is_list()) && stored.size() == 0;
    auto progress = new_user ? std::string(chapter_count, '0') : progress_in(reply);
    if (!progress) return call(step.failed);

    // The last ten chapters came later than the first accounts.
    if (progress->size() < chapter_count) progress->append(10, '0');
    game.CONFIG.itutorial = progress;
    if (new_user) set_string_to_server();
    call(step.success);
  });
}

void TutorialCore::set_string_to_server() {
  if (!game.CONFIG.itutorial) return;
  Request request = game.cgi.users.set_tutorial;
  request.url = *game.CONFIG.itutorial;
  game.api.cgi_perform(request, [this](const Reply& reply) {
    if (!reply.ok()) return;
    if (!reply.succeeded()) return toast_error(game, "error_data_tutorial");
    if (const auto progress = progress_in(reply)) game.CONFIG.itutorial = progress;
  });
}

}  // namespace brisolt
