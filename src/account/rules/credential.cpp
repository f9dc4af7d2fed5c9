#include "account/rules/credential.h"

#include "core/state/settings.h"
#include "engine/base/crypto.h"
#include "engine/base/utf8.h"

namespace brisolt::credential {
namespace {

std::string encrypted_text(std::string_view plain, std::string_view key, std::string_view vector) {
  return crypto::to_base64(crypto::encrypt(plain, key, vector).value_or(""));
}

}  // namespace

std::string generation_password(const Settings& settings, std::string_view password) {
  const std::string text = encrypted_text(utf8::reverse(password), settings.derivation_key, settings.derivation_vector);
  std::string every_second;
  for (std::size_t at = 1; at < text.size(); at += 2) every_second += text[at];
  return every_second;
}

std::string encrypt_data(const Settings& settings, std::string_view login, std::string_view password) {
  return encrypted_text(std::string(login).append(" ").append(password), settings.credential_key,
                        settings.credential_vector);
}

std::optional<std::string> decrypt_data(const Settings& settings, std::string_view hash) {
  const auto cipher = crypto::from_base64(hash);
  return cipher ? crypto::decrypt(*cipher, settings.credential_key, settings.credential_vector) : std::nullopt;
}

std::string seal(const Settings& settings, std::string_view mail) {
  return encrypt_data(settings, mail, generation_password(settings, mail));
}

std::optional<std::string> open(const Settings& settings, std::string_view hash) {
  const std::string joined = decrypt_data(settings, hash).value_or("");
  const auto blank = joined.rfind(' ');
  if (blank == std::string::npos) return {};
  std::string mail = joined.substr(0, blank);
  if (joined.substr(blank + 1) != generation_password(settings, mail)) return {};
  return mail;
}

}  // namespace brisolt::credential
