/*
 * Describes what a client sent as one line of text, and finds single fields in it, whether they
 * travelled as JSON over the socket or as a form or query over HTTP.
 */
#include "drive/sent.h"

#include <fmt/format.h>

#include <ostream>

#include "core/state/json.h"
#include "engine/base/crypto.h"

namespace brisolt::drive {
namespace {

std::string percent_decoded(std::string_view text) {
  std::string plain;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // Two hex digits become one byte and are skipped, so "a%20b+c" gives "a b c". A % whose digits
    // `from_hex` refuses stays as it is.
    const auto escaped = text[at] == '%' ? crypto::from_hex(text.substr(at + 1, 2)) : std::nullopt;
    if (escaped) {
      plain += *escaped;
      at += 2;
    } else {
      plain += text[at] == '+' ? ' ' : text[at];
    }
  }
  return plain;
}

}  // namespace

std::optional<std::string> Sent::field(std::string_view key) const {
  if (method == socket_method) {
    const Json value = Json::parse(body)["data"][key];
    if (!value) return std::nullopt;
    // A string comes back without its quotes, any other value as its JSON text.
    return value.text().value_or(value.dump());
  }
  // The live chat sends its fields in the query.
  const std::size_t query = path.find('?');
  // With an & at both ends, the first and last fields look like the rest, and "id" cannot match
  // inside "uid=". In "&a=1&b=2&" the key b is found at 4, and its value runs from 7 up to the &
  // at 8. The body is searched before the query.
  const std::string form = "&" + body + "&" + (query == path.npos ? "" : path.substr(query + 1) + "&");
  const std::string opening = fmt::format("&{}=", key);
  const std::size_t found = form.find(opening);
  if (found == form.npos) return std::nullopt;
  const std::size_t start = found + opening.size();
  return percent_decoded(std::string_view(form).substr(start, form.find('&', start) - start));
}

std::string Sent::line() const {
  std::string text = fmt::format("{} {}", name.empty() ? "-" : name, method);
  if (!path.empty()) text += " " + path;
  if (has_did) text += " did:***";
  if (!body.empty()) text += " " + body;
  return text;
}

std::ostream& operator<<(std::ostream& stream, const Sent& sent) { return stream << sent.line(); }

}  // namespace brisolt::drive
