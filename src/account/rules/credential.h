#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brisolt {

struct Settings;

/// A Google account has no password in the game. One is derived from its address, and the two are sealed into one
/// text, which the server opens with the same settings. Keys of the wrong length give empty texts.
namespace credential {

/// Stands in for an input that is absent. An empty text is not absent.
inline constexpr std::string_view no_data = "no data";

std::string generation_password(const Settings& settings, std::string_view password = no_data);
std::string encrypt_data(const Settings& settings, std::string_view login = no_data,
                         std::string_view password = no_data);
/// The login, a blank and the password; nothing when the text was not sealed with these settings.
std::optional<std::string> decrypt_data(const Settings& settings, std::string_view hash = no_data);

/// What the Google requests send as `login`.
std::string seal(const Settings& settings, std::string_view mail);
/// The address in a sealed text, provided that its password is the one derived from it.
std::optional<std::string> open(const Settings& settings, std::string_view hash);

}  // namespace credential
}  // namespace brisolt
