/*
 * Takes a link apart on demand and compares two links piece by piece. Only the raw text is stored;
 * each part is cut from it anew at every call, and domain and path both start from the text behind
 * the protocol. A comparison goes through protocol, domain labels and path, and stops at the first
 * mismatch.
 */
#include "core/helpers/link_model.h"

#include <algorithm>
#include <ranges>

namespace brisolt {
namespace {

constexpr std::string_view separator = "://";
constexpr std::string_view any = "?";

std::vector<std::string> split(std::string_view text, char at) {
  std::vector<std::string> parts;
  if (text.empty()) return parts;
  for (std::size_t from = 0;;) {
    const std::size_t end = text.find(at, from);
    // At the last part `end` is npos, and the huge count makes substr take all that is left.
    // "a//b" gives "a", "" and "b".
    parts.emplace_back(text.substr(from, end - from));
    if (end == text.npos) return parts;
    from = end + 1;
  }
}

bool alike(std::string_view a, std::string_view b) { return a == b || a == any || b == any; }

bool alike(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  return a.size() == b.size() && std::ranges::equal(a, b, [](const auto& x, const auto& y) { return alike(x, y); });
}

}  // namespace

LinkModel::LinkModel(std::string raw_link) : raw_(std::move(raw_link)) {}

std::string_view LinkModel::after_protocol() const {
  const std::string_view link = raw_;
  const auto at = link.find(separator);
  return at == std::string_view::npos ? link : link.substr(at + separator.size());
}

std::string LinkModel::getProtocol() const {
  const auto at = raw_.find(separator);
  return at == std::string::npos ? std::string() : raw_.substr(0, at);
}

std::string LinkModel::getDomain() const {
  const std::string_view rest = after_protocol();
  return std::string(rest.substr(0, rest.find('/')));
}

std::vector<std::string> LinkModel::getDomainTable() const {
  auto labels = split(getDomain(), '.');
  std::ranges::reverse(labels);
  return labels;
}

std::string LinkModel::getPath() const {
  // The domain is the beginning of the same text, so its size can never lie past the end.
  std::string_view rest = after_protocol().substr(getDomain().size());
  if (rest.starts_with('/')) rest.remove_prefix(1);
  return std::string(rest);
}

std::vector<std::string> LinkModel::getPathTable() const {
  std::string path = getPath();
  if (path.empty()) return {};
  // One "/" at most goes: "a/b/" gives "a" and "b", but "a//" gives "a" and "".
  if (path.ends_with('/')) path.pop_back();
  return split(path, '/');
}

bool LinkModel::compare(const LinkModel& other) const {
  if (!alike(getProtocol(), other.getProtocol())) return false;
  if (!alike(getDomainTable(), other.getDomainTable())) return false;
  // A path of "?" is tested on its own because the tables must be equally long: as a table it
  // would match one segment, but not "a/b".
  return getPath() == any || other.getPath() == any || alike(getPathTable(), other.getPathTable());
}

}  // namespace brisolt
