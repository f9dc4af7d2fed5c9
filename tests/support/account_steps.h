#pragma once

#include "core/protocol/lib_cgi_api.h"
#include "core/protocol/reply.h"
#include "drive/failure.h"
#include "engine/net/network.h"
#include "support/journey.h"

namespace brisolt {

/// Makes the account as the registration does, for the login form to sign in with: a sign-in makes none.
inline void register_account(Client& player, std::string_view login, std::string_view password) {
  const HttpResponse answer =
      player.driver.link().exchange({.method = "POST",
                                     .url = player.game().cgi.user.path(),
                                     .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                                     .body = fmt::format("login={}&password={}&email=", login, password)});
  if (!Reply{Json::parse(answer.body)}.succeeded()) throw drive::Failure("{} cannot be registered", login);
}

/// From a first start's title screen.
inline void open_login_form(Client& player) {
  player.wait_for(Scene::START);
  if (player.is_open(Scene::PRIVACY_POLICY)) player.tap_key("obj_exchange_units.accept");
  player.tap_key("auth_start.login_and_password");
  player.tap_key("auth_start.sign_in");
}

inline void type_credentials(Client& player, std::string_view login, std::string_view password) {
  player.tap_node("edit.user");
  player.type(login);
  player.press(Key::enter);
  player.type(password);
  player.press(Key::enter);
}

inline void await_town(Client& player) {
  player.driver.wait_until("the town", [&] { return player.is_open(Scene::TOWN) && !player.is_open(Scene::LOADER); });
}

/// Long enough for the game to sign in afresh.
inline void stay_away(Client& player) {
  player.suspend();
  player.driver.skip(90'000);
  player.resume();
  player.wait(2000);
}

}  // namespace brisolt
