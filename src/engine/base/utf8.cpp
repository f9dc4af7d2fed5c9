/*
 * Handles UTF-8 one character at a time. Counting, cutting, reversing and decoding all rest on
 * take(), which shortens the text on each call, whatever bytes it meets, so their loops end on
 * invalid input too. Caseless comparison reads two streams of folded characters side by side and
 * builds no folded strings.
 */
#include "engine/base/utf8.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>

namespace brisolt::utf8 {
namespace {

constexpr char32_t replacement_mark = U'\ufffd';

// `bytes` is a view into the text it was taken from. For an invalid byte it still holds that byte
// while `code` is the replacement mark, so substring() and reverse() keep such bytes and decode()
// does not.
struct Character {
  char32_t code;
  std::string_view bytes;
};

/// Takes the first character off a text that is not empty.
Character take(std::string_view& text) {
  utf8proc_int32_t code = 0;
  const auto size = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &code);
  // The size is negative for invalid input; one byte is then taken, so "\xff" followed by "a"
  // counts as two characters.
  const Character first = size > 0 ? Character{static_cast<char32_t>(code), text.substr(0, size)}
                                   : Character{replacement_mark, text.substr(0, 1)};
  text.remove_prefix(first.bytes.size());
  return first;
}

// Stops at the end of the text, so too large a count leaves an empty view.
std::string_view skip(std::string_view text, std::size_t count) {
  for (; count > 0 && !text.empty(); --count) take(text);
  return text;
}

/// Past the last character: no character has that code.
constexpr char32_t end_of_text = 0x110000;

/// A text's characters one by one with their case folded and their marks apart, then `end_of_text`.
class FoldedCharacters {
 public:
  explicit FoldedCharacters(std::string_view text) : text_(text) {}

  // One character can fold to several codes: "ß" gives two of "s". The first is returned at once
  // and the rest wait in `codes_` from `at_` up to `size_`, to be handed out before more text is
  // read.
  char32_t next() {
    if (at_ < size_) return static_cast<char32_t>(codes_[at_++]);
    if (text_.empty()) return end_of_text;
    // Most names are ASCII, which folds alone.
    if (const auto byte = static_cast<unsigned char>(text_.front()); byte < 0x80) {
      text_.remove_prefix(1);
      return byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte;
    }
    constexpr auto options = static_cast<utf8proc_option_t>(UTF8PROC_CASEFOLD | UTF8PROC_DECOMPOSE);
    utf8proc_int32_t boundary = 0;
    const auto size = utf8proc_decompose_char(static_cast<utf8proc_int32_t>(take(text_).code), codes_.data(),
                                              std::ssize(codes_), options, &boundary);
    // No character comes to more than a few; one that did would count as the replacement mark.
    if (size < 1 || size > std::ssize(codes_)) return replacement_mark;
    size_ = size;
    at_ = 1;
    return static_cast<char32_t>(codes_[0]);
  }

 private:
  std::string_view text_;
  std::array<utf8proc_int32_t, 32> codes_{};
  utf8proc_ssize_t size_ = 0, at_ = 0;
};

}  // namespace

std::size_t length(std::string_view text) {
  std::size_t count = 0;
  for (; !text.empty(); ++count) take(text);
  return count;
}

std::string substring(std::string_view text, std::size_t first, std::size_t count) {
  text = skip(text, first);
  // What skip() leaves is the unwanted tail. For "añb" with first 1 and count 1, `text` is "ñb" (3
  // bytes), the tail is "b" (1 byte), and "ñ" remains.
  text.remove_suffix(skip(text, count).size());
  return std::string(text);
}

std::string reverse(std::string_view text) {
  std::string result(text.size(), '\0');
  while (!text.empty()) {
    const std::string_view bytes = take(text).bytes;
    // After take(), the number of bytes left is just where this character belongs in the result.
    // With "añ", "a" leaves 2 bytes and goes to offset 2, then "ñ" leaves none and goes to 0, its
    // own bytes still in order.
    bytes.copy(result.data() + text.size(), bytes.size());
  }
  return result;
}

// Each character becomes exactly one other, so the length in characters stays the same, though the
// number of bytes may change.
std::string upper(std::string_view text) {
  std::u32string characters = decode(text);
  for (char32_t& code : characters) code = utf8proc_toupper(static_cast<utf8proc_int32_t>(code));
  return encode(characters);
}

bool folds_alike(std::string_view a, std::string_view b) {
  FoldedCharacters first(a), second(b);
  for (;;) {
    const char32_t code = first.next();
    // A text that ends first yields `end_of_text`, which equals no real code, so "a" and "ab"
    // differ here. Getting past this line with that code means both ended together.
    if (code != second.next()) return false;
    if (code == end_of_text) return true;
  }
}

bool has_control(std::string_view text) {
  // The byte must be unsigned: as a signed char, anything from 0x80 up would be negative and pass
  // for a control character.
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
    // Surrogates and codes beyond the Unicode range cannot be encoded, so the replacement mark is
    // written for them.
    const auto size = utf8proc_encode_char(utf8proc_codepoint_valid(code) ? code : replacement_mark, bytes.data());
    text.append(bytes.begin(), bytes.begin() + size);
  }
  return text;
}

}  // namespace brisolt::utf8
