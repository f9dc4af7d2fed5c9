#include "server/net/form.h"

#include <algorithm>
#include <charconv>

#include "engine/base/crypto.h"

namespace brisolt::server {
namespace {

std::string form_decoded(std::string_view encoded) {
  std::string text(encoded);
  std::ranges::replace(text, '+', ' ');
  return percent_decoded(text);
}

}  // namespace

std::string percent_decoded(std::string_view text) {
  std::string decoded;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto byte = text[at] == '%' && at + 2 < text.size() ? crypto::from_hex(text.substr(at + 1, 2)) : std::nullopt;
    if (byte) {
      decoded += *byte;
      at += 2;
    } else {
      decoded += text[at];
    }
  }
  return decoded;
}

Form parse_form(std::string_view body) {
  Form form;
  while (!body.empty()) {
    const std::string_view pair = body.substr(0, body.find('&'));
    body.remove_prefix(std::min(body.size(), pair.size() + 1));
    if (const auto equals = pair.find('='); equals != std::string_view::npos) {
      form[form_decoded(pair.substr(0, equals))] = form_decoded(pair.substr(equals + 1));
    }
  }
  return form;
}

std::vector<std::int64_t> parse_number_list(std::string_view text) {
  std::vector<std::int64_t> numbers;
  const char* const end = text.data() + text.size();
  for (const char* next = text.data();; ++next) {
    const auto [stop, error] = std::from_chars(next, end, numbers.emplace_back());
    if (error != std::errc() || (stop != end && *stop != ',')) return {};
    if (stop == end) return numbers;
    next = stop;
  }
}

}  // namespace brisolt::server
