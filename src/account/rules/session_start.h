#pragma once

#include <optional>
#include <string>

#include "core/protocol/reply.h"
#include "core/state/config.h"

namespace brisolt {

/// What the title screen needs to sign an account in again. A Google account has its address in both texts.
struct Credentials {
  SignMode mode = SignMode::google;
  std::string login;
  std::string password;

  static Credentials of_google(const std::string& mail) { return {SignMode::google, mail, mail}; }
  void store_in(Config& config) const;
};

/// The player's state after this reply to a sign-in; nothing for a refusal, for a reply that names no account, and for
/// one whose buildings or resources are not tables.
/// Of the state `before`, only that of the same account lives on.
std::optional<Config> state_after_sign_in(const Config& before, const Reply& reply, const Credentials& credentials);

}  // namespace brisolt
