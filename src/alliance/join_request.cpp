/*
 * Leads a player from the wish to join an alliance to the request on the server. ask_to_join first
 * turns away a castle below the needed level, then asks; only the yes button calls send_request,
 * whose reply ends in a failure toast or a notice.
 */
#include "alliance/join_request.h"

#include "alliance/rules/alliance_card.h"
#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "economy/rewards/lib_logs.h"
#include "ui/boxes/svc_message.h"
#include "ui/boxes/svc_notice.h"
#include "ui/kit/toast.h"

namespace brisolt {
namespace {

void send_request(Game& game, Id alliance) {
  // A copy, so that the alliance's id does not stay in the shared request description.
  Request request = game.cgi.clan.send_request;
  request.url = alliance;
  game.api.cgi_perform(request, [&game](const Reply& reply) {
    // A failure ends here, so the log records only applications that the server accepted.
    if (!reply.succeeded()) return toast_failure(game, reply, "create_alliance13");
    game.SCENES.show(&svcNotice::complete,
                     {.msg = game.TEXTS("obj_alliance.select.cmp1"), .close_at_first_touch = true, .block = true});
    game.LOG.dispatch({.action = "alliance", .result = "set_apply"});
  });
}

}  // namespace

void ask_to_join(Game& game, Id alliance) {
  // Level 3 is refused and level 4 may ask; a player without a castle counts as level 1.
  if (castle_level(game.CONFIG) < castle_to_join) {
    return game.SCENES.show(
        &svcNotice::warning,
        {.msg = game.TEXTS("alliance_error.alliance_5"), .close_at_first_touch = true, .block = true});
  }
  const auto question = [&game](int line) { return game.TEXTS("obj_alliance.select.q1", line); };
  game.SCENES.show<svcMessage>(
      {.title = question(1),
       .text = question(2),
       .btn = {{.key = "yes", .title = question(3), .event = [&game, alliance] { send_request(game, alliance); }},
               {.key = "no", .title = question(4)}}});
}

}  // namespace brisolt
