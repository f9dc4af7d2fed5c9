#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Bytes travel in strings here.
namespace brisolt::crypto {

std::string to_base64(std::string_view bytes);
std::optional<std::string> from_base64(std::string_view text);
std::string to_hex(std::string_view bytes);
std::optional<std::string> from_hex(std::string_view text);

/// AES-256-CBC with PKCS#7 padding. Nothing when the key is not 32 bytes or the vector not 16.
std::optional<std::string> encrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::optional<std::string> decrypt(std::string_view cipher, std::string_view key, std::string_view iv);

/// AES-256-CBC with a key derived from the password and a fresh salt, which leads the result.
std::string encrypt_with_password(std::string_view plain, std::string_view password);
std::optional<std::string> decrypt_with_password(std::string_view cipher, std::string_view password);

std::string sha256(std::string_view bytes);
/// PBKDF2 with SHA-256, 32 bytes.
std::string hash_password(std::string_view password, std::string_view salt, int rounds);
/// Fit for keys and tokens.
std::string random_bytes(std::size_t count);

}  // namespace brisolt::crypto
