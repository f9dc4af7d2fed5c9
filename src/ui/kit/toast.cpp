/*
 * Looks up the text for an outcome and shows it through `MINI_TIPS`; the failure forms choose the
 * text by whether the reply is ok.
 */
#include "ui/kit/toast.h"

#include "core/game.h"
#include "core/protocol/reply.h"
#include "data/texts.h"
#include "ui/kit/svc_mini_tips.h"

namespace brisolt {

void toast(Game& game, const std::string& text) {
  game.MINI_TIPS.show(text);
  // Must follow `show`, which sets the asked scale afresh.
  game.MINI_TIPS.widen();
}

void toast_error(Game& game, std::string_view key) { toast(game, game.TEXTS("error_server", key)); }

void toast_failure(Game& game, const Reply& reply, std::string_view key) {
  toast_error(game, reply.ok() ? key : "connect");
}

void toast_failure(Game& game, const Reply& reply) {
  toast(game, game.TEXTS(reply.ok() ? "reg.msg.5" : "error_server.connect"));
}

}  // namespace brisolt
