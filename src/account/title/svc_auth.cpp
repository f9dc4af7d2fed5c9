/*
 * Draws the sign-in form and sends what was typed to the server once the shared checks pass. Two
 * empty fields are ignored without a toast.
 */
#include "account/title/svc_auth.h"

#include "account/lib_login.h"
#include "account/title/title_scenery.h"
#include "core/game.h"
#include "core/protocol/reply.h"
#include "data/texts.h"
#include "ui/kit/reg_message.h"

namespace brisolt {

void svcAuth::show() {
  add_title_scenery(game, GR, 0.5);
  draw_fields(0.635, 0.71);
  draw_buttons(game.TEXTS("reg.btn_auth"), 0.805, [this] { login(); });
  add_server_button(game, GR);
  add_fog(game, GR);
}

void svcAuth::login() {
  if (is_blank() || !check_touched() || !check_lengths()) return;
  game.libLOGIN.set_login(typed_login(), typed_password(), [this](const Reply& reply) {
    if (reply.succeeded()) return;
    // A "success" of 0 is reported as a wrong password, any other failure as a passing one.
    toast(game, reply.get<int>("success") == 0 ? RegMessage::wrong_password : RegMessage::try_later);
  });
}

}  // namespace brisolt
