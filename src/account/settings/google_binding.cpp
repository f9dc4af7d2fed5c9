#include "account/settings/google_binding.h"

#include "account/lib_gpgs.h"
#include "account/rules/credential.h"
#include "account/rules/session_start.h"
#include "account/title/svc_start.h"
#include "core/game.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "data/texts.h"
#include "engine/engine.h"
#include "engine/widgets/system_dialogs.h"
#include "ui/boxes/svc_message.h"
#include "ui/kit/reg_message.h"

namespace brisolt {

void GoogleBinding::check_bind() {
  if (is_bound_already()) return;
  game.engine.dialogs.set_busy(true);
  game.libGPGS.login([this](const std::optional<std::string>& mail) {
    if (!mail) {
      game.engine.dialogs.set_busy(false);
      return toast(game, RegMessage::refused);
    }
    auto request = game.cgi.check_bind;
    request.body["mail"] = *mail;
    game.api.cgi_perform(request, [this, mail](const Reply& reply) { checked(*mail, reply); });
  });
}

bool GoogleBinding::is_bound_already() {
  const bool is_bound = game.CONFIG.sign_mode == SignMode::google;
  if (is_bound) toast(game, RegMessage::bound_already);
  return is_bound;
}

void GoogleBinding::checked(const std::string& mail, const Reply& reply) {
  game.engine.dialogs.set_busy(false);
  if (!reply.succeeded()) return toast_refusal(game, reply);
  if (is_bound_already()) return;

  const auto holder = reply.value<std::string>("name");
  if (holder.empty() || holder == game.CONFIG.user_info.profile.nickName) return bind_google(mail);

  const auto text = [this](int entry) { return game.TEXTS("reg.google_have_bind", entry); };
  game.SCENES.show(&svcMessage::scroll, {.title = text(1),
                                         .text = fmt::format("{}\n{} {}\n{} {}\n{}", text(2), text(4), holder, text(5),
                                                             reply.value<int>("level"), text(3)),
                                         .btn = {{"yes", text(6), [this, mail] { bind_google(mail); }},
                                                 {"no", text(7), [this] { game.libGPGS.GSI().sign_out({}); }}}});
}

void GoogleBinding::bind_google(const std::string& mail) {
  game.engine.dialogs.set_busy(true);
  auto request = game.cgi.bind_google;
  request.body["login"] = credential::seal(game.settings, mail);
  game.api.cgi_perform(request, [this, mail](const Reply& reply) {
    game.engine.dialogs.set_busy(false);
    reply.succeeded() ? bound(mail) : toast_refusal(game, reply);
  });
}

void GoogleBinding::bound(const std::string& mail) {
  Credentials::of_google(mail).store_in(game.CONFIG);
  game.DATA.save();
  game.SCENES.get<svcStart>().set_sign_mode(SignMode::google);

  const auto text = [this](int entry) { return game.TEXTS("reg.google_complete_bind", entry); };
  game.SCENES.show<svcMessage>(
      {.title = text(1),
       .text = fmt::format("{} {} {}", text(2), game.CONFIG.user_info.profile.nickName, text(3)),
       .btn = {{"ok", text(4)}},
       .is_top = true});
}

}  // namespace brisolt
