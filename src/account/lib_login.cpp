#include "account/lib_login.h"

#include "account/lib_attribution_analytics.h"
#include "account/rules/credential.h"
#include "account/rules/session_start.h"
#include "core/game.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/net/server_clock.h"
#include "core/state/options.h"
#include "core/state/settings.h"
#include "core/svc_loader.h"
#include "engine/engine.h"
#include "engine/widgets/system_dialogs.h"
#include "ui/kit/reg_message.h"

namespace brisolt {
namespace {

bool is_unknown_account(const Reply& reply) { return !reply.succeeded() && (reply.error() == 3 || reply.error() == 4); }

RegMessage message_of_registration_error(int code) {
  switch (code) {
    case 2: return RegMessage::try_later;
    case 3: return RegMessage::mail_taken;
    case 4: return RegMessage::login_taken;
    case 5: return RegMessage::not_created;
    case 50: return RegMessage::registration_closed;
    default: return RegMessage::refused;
  }
}

}  // namespace

void libLogin::set_login(const std::string& login, const std::string& password, const Event& event) {
  game.engine.dialogs.set_busy(true);
  auto request = game.cgi.login;
  request.body["login"] = login;
  request.body["password"] = password;
  game.api.cgi_perform(request, [=, this](const Reply& reply) {
    enter(reply, {SignMode::log_and_pas, login, password});
    call(event, reply);
    game.engine.dialogs.set_busy(false);
  });
}

void libLogin::set_google_login(const std::string& mail, const Event& event) {
  game.engine.dialogs.set_busy(true);
  game.api.cgi_perform(google_request(game.cgi.login_google, mail), [=, this](const Reply& reply) {
    if (is_unknown_account(reply)) return set_google_reg(mail, event);
    enter(reply, Credentials::of_google(mail));
    call(event, reply);
    game.engine.dialogs.set_busy(false);
  });
}

void libLogin::set_google_reg(const std::string& mail, const Event& event) {
  game.api.cgi_perform(google_request(game.cgi.reg_google, mail), [=, this](const Reply& reply) {
    if (!reply.succeeded() && reply.error()) {
      error_message(*reply.error());
    } else if (enter(reply, Credentials::of_google(mail))) {
      game.ATTRIBUTION.trackEvent("player_login");
    }
    call(event, reply);
    game.engine.dialogs.set_busy(false);
  });
}

Request libLogin::google_request(Request request, const std::string& mail) const {
  request.body["login"] = credential::seal(game.settings, mail);
  request.body["imei"] = game.settings.DEVICE_ID;
  request.body["os"] = game.settings.PLATFORM_NAME;
  return request;
}

void libLogin::error_message(int code) {
  if (code > 0) toast(game, message_of_registration_error(code));
}

bool libLogin::enter(const Reply& reply, const Credentials& credentials) {
  auto state = state_after_sign_in(game.CONFIG, reply, credentials);
  if (!state) {
    toast_refusal(game, reply);
    return false;
  }
  ingame(std::move(*state), reply);
  return true;
}

void libLogin::ingame(Config state, const Reply& reply) {
  if (const auto timestamp = reply.get<Seconds>("timestamp")) game.server_clock.note(*timestamp);
  game.CONFIG = std::move(state);
  game.OPTIONS.battle_list.try_emplace(game.CONFIG.did);
  if (game.CONFIG.user_info.profile.alliance != 0) fetch_alliance();
  game.DATA.save();
  game.DATA.save_options();

  game.SCENES.show<svcLoader>();
  // Not only the one that asked: the back key may have led to another while the reply was on its way.
  for (const Scene screen : {Scene::START, Scene::AUTH, Scene::REG}) {
    if (game.SCENES.is_showed(screen)) game.SCENES.hide(screen);
  }
}

void libLogin::fetch_alliance() {
  auto request = game.cgi.clan.info;
  request.url = game.CONFIG.user_info.profile.alliance;
  game.api.cgi_perform(request, [this](const Reply& reply) {
    if (reply.succeeded() && reply.read("clan", game.CONFIG.alliance)) game.DATA.save();
  });
}

}  // namespace brisolt
