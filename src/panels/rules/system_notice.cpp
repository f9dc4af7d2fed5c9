#include "panels/rules/system_notice.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/base/utf8.h"

namespace brisolt {
namespace {

using Kind = SystemNotice::Kind;

constexpr std::size_t tag_length = 3;

/// The mines come first: a text with a player's words in it must never be taken for a restart.
constexpr std::pair<std::string_view, Kind> codes[] = {
    {"M01", Kind::mine_taken}, {"M02", Kind::mine_freed}, {"R01", Kind::restart}};

/// Cuts out the first three characters that stand between two underscores.
std::string take_tag(std::string& text) {
  for (auto mark = text.find('_'); mark != std::string::npos; mark = text.find('_', mark + 1)) {
    std::string tag = utf8::substring(std::string_view(text).substr(mark + 1), 0, tag_length);
    if (text.compare(mark + 1 + tag.size(), 1, "_") != 0) continue;
    text.erase(mark + 1, tag.size());
    return tag;
  }
  return {};
}

std::string trailing_number(const std::string& text) {
  const auto mark = text.find_last_not_of("0123456789");
  return mark != std::string::npos && text[mark] == '_' ? text.substr(mark + 1) : std::string();
}

}  // namespace

std::optional<SystemNotice> read_system_notice(const std::string& text) {
  std::string rest = text;
  std::string tag = take_tag(rest);
  const auto* code = std::ranges::find_if(codes, [&](const auto& each) { return rest.find(each.first) != rest.npos; });
  if (code == std::end(codes)) return std::nullopt;
  return SystemNotice{.kind = code->second, .mine = trailing_number(text), .tag = std::move(tag)};
}

}  // namespace brisolt
