/*
 * Builds a request's path and form text, sending the values through one percent-encoder.
 */
#include "core/protocol/request.h"

#include <fmt/format.h>

#include <cctype>

namespace brisolt {
namespace {

std::string percent_encoded(std::string_view text, std::string_view kept_marks, bool space_as_plus = false) {
  std::string encoded;
  for (const unsigned char c : text) {
    // isalnum depends on the locale above 0x7F, so those bytes are ruled out first: a UTF-8 "é"
    // gives "%C3%A9".
    if (c < 0x80 && (std::isalnum(c) || kept_marks.find(static_cast<char>(c)) != std::string_view::npos)) {
      encoded += static_cast<char>(c);
    } else if (c == ' ' && space_as_plus) {
      encoded += '+';
    } else {
      encoded += fmt::format("%{:02X}", c);
    }
  }
  return encoded;
}

std::string form_encoded(std::string_view text) { return percent_encoded(text, "*-._", true); }

}  // namespace

// Rounds to 14 significant digits, so 0.1 + 0.2 goes out as "0.3".
WireValue::WireValue(double number) : text_(fmt::format("{:.14g}", number)) {}

// Adds no slash: 7 and then 8 on "clan/store/buy/" gives "clan/store/buy/78".
void Request::extend_uri(const WireValue& segment) { uri += path_segment(segment.text()); }

std::string Request::path() const {
  return fmt::format("{}{}{}", no_mobile ? "" : uri_prefix, uri, is_short ? "" : "/" + path_segment(url.text()));
}

std::string params2uri(const FormFields& fields) {
  std::string form;
  for (const auto& [key, value] : fields) {
    if (key == "uri") continue;
    // The separator depends on the output so far, so a skipped uri leaves no stray "&".
    form += fmt::format("{}{}={}", form.empty() ? "" : "&", form_encoded(key), form_encoded(value.text()));
  }
  return form;
}

std::string path_segment(std::string_view text) {
  // Left as they are, these two would lead to another path.
  const bool is_dot_segment = text == "." || text == "..";
  // With no marks kept, ".." becomes "%2E%2E".
  return percent_encoded(text, is_dot_segment ? "" : "-._~");
}

}  // namespace brisolt
