/*
 * Packs bytes into a 24-bit block and cuts it into four 6-bit letters, or gathers letters back
 * into bytes through a small bit buffer.
 */
#include "core/helpers/base64.h"

#include <algorithm>
#include <cstdint>

namespace brisolt {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int sextet(char c) {
  const auto at = alphabet.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

std::string b64(std::string_view text) {
  std::string out;
  out.reserve((text.size() + 2) / 3 * 4);
  for (std::size_t at = 0; at < text.size(); at += 3) {
    const std::size_t left = std::min<std::size_t>(3, text.size() - at);
    std::uint32_t block = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      // The cast stops bytes above 127 from spreading their sign over the block.
      block = block << 8 | (i < left ? static_cast<unsigned char>(text[at + i]) : 0U);
    }
    for (std::size_t i = 0; i < 4; ++i) {
      // `left` bytes need `left + 1` letters: "M" alone fills two, giving "TQ==".
      out += i <= left ? alphabet[block >> (18 - 6 * i) & 63] : '=';
    }
  }
  return out;
}

std::string unb64(std::string_view text) {
  std::string out;
  std::uint32_t bits = 0;
  int count = 0;
  for (char c : text) {
    if (c == ' ') c = '+';
    const int value = sextet(c);
    // This also skips the "=" padding, whose leftover bits never reach eight.
    if (value < 0) continue;
    bits = (bits << 6 | static_cast<std::uint32_t>(value)) & 0xFFFFFF;
    count += 6;
    if (count >= 8) {
      count -= 8;
      out += static_cast<char>(bits >> count & 0xFF);
    }
  }
  return out;
}

}  // namespace brisolt
