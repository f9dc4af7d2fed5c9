/*
 * Shows sign-in outcomes as toasts, with the enum's value as the index into the texts.
 */
#include "ui/kit/reg_message.h"

#include "core/game.h"
#include "core/protocol/reply.h"
#include "data/texts.h"
#include "ui/kit/toast.h"

namespace brisolt {

void toast(Game& game, RegMessage message) { toast(game, game.TEXTS("reg.msg", static_cast<int>(message))); }

void toast_refusal(Game& game, const Reply& reply) {
  // A reply that is ok here still carried a refusal; any other is told as a lost connection.
  toast(game, reply.ok() ? RegMessage::refused : RegMessage::no_connection);
}

}  // namespace brisolt
