/*
 * Wraps OpenSSL for ciphers, digests, key derivation and random bytes, and converts bytes to and
 * from base64 and hexadecimal. The two password functions derive a key and vector from password
 * and salt, then take the same cipher path as `encrypt` and `decrypt`. Input that cannot be
 * decoded or decrypted comes back as nothing, while a failed derivation, digest or random draw
 * throws.
 */
#include "engine/base/crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <charconv>
#include <climits>
#include <memory>
#include <stdexcept>

namespace brisolt::crypto {
namespace {

constexpr std::size_t key_size = 32;
constexpr std::size_t block_size = 16;
constexpr std::size_t digest_size = 32;
constexpr std::size_t salt_size = 16;
// Half the range leaves room for the block that the cipher may add to the length.
constexpr std::size_t max_size = INT_MAX / 2;  // The library counts in int.

// This password is a long random setting and not something a person thought of. Stretching it would protect nothing,
// and would stall the game at every save.
constexpr int file_key_rounds = 1;

const unsigned char* in(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
int size(std::string_view bytes) { return static_cast<int>(bytes.size()); }

/// For calls that fail only when the library itself is broken. Going on would mean a key of zeros.
void require(int result) {
  if (result != 1) throw std::runtime_error("The cryptography library has failed.");
}

// The values are those that `EVP_CipherInit_ex` expects as its last argument.
enum class Direction { decrypt = 0, encrypt = 1 };

std::optional<std::string> run_cipher(Direction direction, std::string_view input, std::string_view key,
                                      std::string_view iv) {
  if (key.size() != key_size || iv.size() != block_size || input.size() > max_size) return std::nullopt;

  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  require(EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, in(key), in(iv), static_cast<int>(direction)));
  // Padding adds 1 to 16 bytes when encrypting: 5 bytes become 16, and 16 become 32. The extra
  // block covers the largest case.
  std::string output(input.size() + block_size, '\0');
  int body = 0, tail = 0;
  if (EVP_CipherUpdate(context.get(), out(output), &body, in(input), size(input)) != 1) return std::nullopt;
  // Writes the last block behind the body. When decrypting, it fails if the input is no whole
  // number of blocks or the padding does not fit, as usually happens with a wrong key.
  if (EVP_CipherFinal_ex(context.get(), out(output) + body, &tail) != 1) return std::nullopt;
  output.resize(body + tail);
  return output;
}

std::string derive(std::string_view password, std::string_view salt, int rounds, std::size_t count) {
  std::string bytes(count, '\0');
  require(PKCS5_PBKDF2_HMAC(password.data(), size(password), in(salt), size(salt), rounds, EVP_sha256(), size(bytes),
                            out(bytes)));
  return bytes;
}

std::optional<std::string> run_password_cipher(Direction direction, std::string_view input, std::string_view password,
                                               std::string_view salt) {
  // One derivation yields 48 bytes, the first 32 for the key and the last 16 for the vector. The
  // vector therefore needs no place in the result, and a fresh salt changes both. Altering the
  // rounds or this split would make existing data undecryptable.
  const std::string secret = derive(password, salt, file_key_rounds, key_size + block_size);
  return run_cipher(direction, input, secret.substr(0, key_size), secret.substr(key_size));
}

}  // namespace

std::string to_base64(std::string_view bytes) {
  // Every three bytes, or part of three, become four characters: 5 bytes give 8. The one more is
  // for the terminating zero that the library writes and does not count in its result.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(out(text), in(bytes), size(bytes)));
  return text;
}

std::optional<std::string> from_base64(std::string_view text) {
  // The library would take a hyphen for the end of the text.
  if (text.size() > max_size || text.find('-') != text.npos) return std::nullopt;

  const std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> context(EVP_ENCODE_CTX_new(),
                                                                                EVP_ENCODE_CTX_free);
  EVP_DecodeInit(context.get());
  // Four characters decode to at most three bytes, so the length of the text is always enough.
  std::string bytes(text.size(), '\0');
  int body = 0, tail = 0;
  // Zero is a success here, meaning that the end of the data was reached; only a negative result
  // is an error.
  if (EVP_DecodeUpdate(context.get(), out(bytes), &body, in(text), size(text)) < 0) return std::nullopt;
  if (EVP_DecodeFinal(context.get(), out(bytes) + body, &tail) < 0) return std::nullopt;
  bytes.resize(body + tail);
  return bytes;
}

std::string to_hex(std::string_view bytes) {
  // The format applies to each byte, and its leading zero keeps every byte at two digits: 0a ff
  // gives "0aff".
  return fmt::format("{:02x}", fmt::join(in(bytes), in(bytes) + bytes.size(), ""));
}

std::optional<std::string> from_hex(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  std::string bytes(text.size() / 2, '\0');
  for (std::size_t index = 0; index < bytes.size(); ++index) {
    const char* pair = text.data() + 2 * index;
    // Both characters must be consumed: "0g" stops after the first and is refused. Upper and lower
    // case are both read.
    if (std::from_chars(pair, pair + 2, out(bytes)[index], 16).ptr != pair + 2) return std::nullopt;
  }
  return bytes;
}

std::optional<std::string> encrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  return run_cipher(Direction::encrypt, plain, key, iv);
}

std::optional<std::string> decrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
  return run_cipher(Direction::decrypt, cipher, key, iv);
}

std::string encrypt_with_password(std::string_view plain, std::string_view password) {
  const std::string salt = random_bytes(salt_size);
  // The salt goes in front unencrypted, since decryption needs it to derive the same key. Key and
  // vector have the right sizes by construction, so `value` throws only when the text is too long
  // or the cipher itself fails.
  return salt + run_password_cipher(Direction::encrypt, plain, password, salt).value();
}

std::optional<std::string> decrypt_with_password(std::string_view cipher, std::string_view password) {
  // Anything shorter than the salt cannot have come from `encrypt_with_password`.
  if (cipher.size() < salt_size) return std::nullopt;
  return run_password_cipher(Direction::decrypt, cipher.substr(salt_size), password, cipher.substr(0, salt_size));
}

std::string sha256(std::string_view bytes) {
  std::string digest(digest_size, '\0');
  require(EVP_Digest(bytes.data(), bytes.size(), out(digest), nullptr, EVP_sha256(), nullptr));
  return digest;
}

std::string hash_password(std::string_view password, std::string_view salt, int rounds) {
  // The rounds are the caller's and must be the same again when a password is compared with a
  // stored hash.
  return derive(password, salt, rounds, digest_size);
}

std::string random_bytes(std::size_t count) {
  std::string bytes(count, '\0');
  require(RAND_bytes(out(bytes), size(bytes)));
  return bytes;
}

}  // namespace brisolt::crypto
