#include "engine/base/utf8.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>

namespace brisolt::utf8 {
namespace {

constexpr char32_t replacement_mark = U'\ufffd';

struct Character {
  char32_t code;
  std::string_view bytes;
};

/// Takes the first character off a text that is not empty.
Character take(std::string_view& text) {
  utf8proc_int32_t code = 0;
  const auto size = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &code);
  const Character first = size > 0 ? Character{static_cast<char32_t>(code), text.substr(0, size)}
                                   : Character{replacement_mark, text.substr(0, 1)};
  text.remove_prefix(first.bytes.size());
  return first;
}

std::string_view skip(std::string_view text, std::size_t count) {
  for (; count > 0 && !text.empty(); --count) take(text);
  return text;
}

}  // namespace

std::size_t length(std::string_view text) {
  std::size_t count = 0;
  for (; !text.empty(); ++count) take(text);
  return count;
}

std::string substring(std::string_view text, std::size_t first, std::size_t count) {
  text = skip(text, first);
  text.remove_suffix(skip(text, count).size());
  return std::string(text);
}

std::string reverse(std::string_view text) {
  std::string result(text.size(), '\0');
  while (!text.empty()) {
    const std::string_view bytes = take(text).bytes;
    bytes.copy(result.data() + text.size(), bytes.size());
  }
  return result;
}

std::string upper(std::string_view text) {
  std::u32string characters = decode(text);
  for (char32_t& code : characters) code = utf8proc_toupper(static_cast<utf8proc_int32_t>(code));
  return encode(characters);
}

std::string folded(std::string_view text) {
  const std::string valid = encode(decode(text));
  utf8proc_uint8_t* mapped = nullptr;
  const auto size = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(valid.data()), std::ssize(valid), &mapped,
                                 static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_CASEFOLD));
  // Valid text maps but for want of memory.
  if (size < 0) throw std::bad_alloc();
  std::string result(reinterpret_cast<const char*>(mapped), static_cast<std::size_t>(size));
  std::free(mapped);
  return result;
}

bool has_control(std::string_view text) {
  return std::ranges::any_of(text, [](unsigned char byte) { return byte < 0x20 || byte == 0x7f; });
}

std::u32string decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += take(text).code;
  return characters;
}

std::string encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    const auto code = static_cast<utf8proc_int32_t>(character);
    std::array<utf8proc_uint8_t, 4> bytes{};
    const auto size = utf8proc_encode_char(utf8proc_codepoint_valid(code) ? code : replacement_mark, bytes.data());
    text.append(bytes.begin(), bytes.begin() + size);
  }
  return text;
}

}  // namespace brisolt::utf8
