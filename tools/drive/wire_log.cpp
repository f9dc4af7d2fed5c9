/*
 * Records requests and socket commands as entries with their secrets masked, until the owner takes
 * them. Both `note` and `note_command` first store any token the message carries, then mask its
 * text, so a token is hidden even in the message that introduces it. The token set only grows, and
 * later entries are masked against all of it.
 */
#include "drive/wire_log.h"

#include <fmt/format.h>

#include "core/state/json.h"

namespace brisolt::drive {
namespace {

constexpr std::string_view mask = "***";

std::string without_field(const std::string& body, std::string_view key) {
  // The added "&" lets the first field match too, and keeps a key from matching the tail of a
  // longer one.
  std::string form = "&" + body;
  const std::string opening = fmt::format("&{}=", key);
  if (const std::size_t found = form.find(opening); found != form.npos) {
    const std::size_t start = found + opening.size();
    // Without a further "&" the count exceeds the rest, and `replace` stops at the end:
    // "login=a&password=b" becomes "login=a&password=***".
    form.replace(start, form.find('&', start) - start, mask);
  }
  return form.substr(1);
}

}  // namespace

void WireLog::note(const std::string& name, const HttpRequest& request) {
  Sent sent{.name = name, .method = request.method};
  for (const auto& [header, value] : request.headers) {
    if (header != "did") continue;
    sent.has_did = true;
    // An empty token would match everywhere and keep `without_tokens` looping.
    if (!value.empty()) tokens_.insert(value);
  }
  sent.path = without_tokens(request.url);
  sent.body = without_field(without_tokens(request.body.value_or("")), "password");
  // For a Google account this field is the credential itself.
  if (name.ends_with("_google")) sent.body = without_field(sent.body, "login");
  entries_.push_back(std::move(sent));
}

void WireLog::note_command(std::string_view text) {
  const Json command = Json::parse(text);
  if (const auto token = command["data"]["did"].text(); token && !token->empty()) tokens_.insert(*token);
  entries_.push_back({.name = command["action"].text().value_or(""),
                      .method = std::string(socket_method),
                      .body = without_tokens(std::string(text))});
}

std::string WireLog::without_tokens(std::string text) const {
  for (const std::string& token : tokens_) {
    // Stepping past the mask keeps the search out of text it has just written.
    for (std::size_t at = 0; (at = text.find(token, at)) != text.npos; at += mask.size()) {
      text.replace(at, token.size(), mask);
    }
  }
  return text;
}

}  // namespace brisolt::drive
