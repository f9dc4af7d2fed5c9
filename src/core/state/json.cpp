/*
 * Wraps nlohmann values so that a wrong type or a missing key gives an absent value or an empty
 * result instead of an exception. `parse` checks the depth, then builds one shared tree, and the
 * parts taken from it later point into that tree. Numbers and texts that spell numbers pass the
 * same range check.
 */
#include "core/state/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace brisolt {
namespace {

constexpr double largest_number = 9e15;

std::optional<double> in_range(double value) {
  // NaN fails the comparison too, so it is refused along with infinity.
  return std::abs(value) <= largest_number ? std::optional(value) : std::nullopt;
}

bool nests_deeper(std::string_view text, int max_depth) {
  int depth = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      in_string = !in_string;
    } else if (in_string) {
      // Skips the escaped character, so that an escaped quote does not end the string.
      if (c == '\\') ++i;
    } else if (c == '{' || c == '[') {
      // With a `max_depth` of 2, "[[1]]" passes and "[[[" stops at the third bracket.
      if (++depth > max_depth) return true;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return false;
}

std::string write(const nlohmann::json& value) {
  // Without `replace`, `dump` would throw on invalid UTF-8.
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

Json Json::parse(std::string_view text, int max_depth) {
  if (nests_deeper(text, max_depth)) return {};
  auto value = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return {};
  return Json(std::make_shared<const nlohmann::json>(std::move(value)));
}

// The pointer aims at the part but shares ownership of the whole tree, so a part may outlive the
// Json it came from. `value` must lie inside that tree.
Json Json::part(const nlohmann::json& value) const { return Json({value_, &value}); }

Json::operator bool() const { return value_ && !value_->is_null(); }
bool Json::is_object() const { return value_ && value_->is_object(); }
bool Json::is_list() const { return value_ && value_->is_array(); }
bool Json::is_text() const { return value_ && value_->is_string(); }

Json Json::operator[](std::string_view key) const {
  if (!is_object()) return {};
  const auto found = value_->find(key);
  return found == value_->end() ? Json() : part(*found);
}

// The type is checked because nlohmann counts a plain text or number as size 1.
std::size_t Json::size() const { return is_object() || is_list() ? value_->size() : 0; }

std::vector<Json> Json::elements() const {
  std::vector<Json> all;
  if (!is_list()) return all;
  all.reserve(value_->size());
  for (const auto& element : *value_) all.push_back(part(element));
  return all;
}

std::vector<std::pair<std::string, Json>> Json::members() const {
  std::vector<std::pair<std::string, Json>> all;
  if (!is_object()) return all;
  all.reserve(value_->size());
  for (auto member = value_->begin(); member != value_->end(); ++member) all.emplace_back(member.key(), part(*member));
  return all;
}

std::optional<double> Json::number() const {
  if (is_text()) return parse_number(value_->get_ref<const std::string&>());
  return value_ && value_->is_number() ? in_range(value_->get<double>()) : std::nullopt;
}

std::optional<std::string> Json::text() const {
  if (is_text()) return value_->get<std::string>();
  if (!value_ || !value_->is_number()) return {};
  // Integers are written from their own type, so a 64-bit id beyond 9e15 keeps its digits here,
  // though `number` refuses it.
  return value_->is_number_float() ? json_number(value_->get<double>()) : write(*value_);
}

std::optional<bool> Json::flag() const {
  if (value_ && value_->is_boolean()) return value_->get<bool>();
  const auto word = text();
  if (word == "true" || word == "1") return true;
  if (word == "false" || word == "0") return false;
  return {};
}

// Removes one layer only, with the depth limit back at `wire_depth`; a text that is not JSON
// becomes absent.
Json Json::unwrapped() const { return is_text() ? parse(value_->get_ref<const std::string&>()) : *this; }

std::string Json::dump() const { return value_ ? write(*value_) : "null"; }

// Absent and null count as equal.
bool operator==(const Json& a, const Json& b) { return a && b ? *a.value_ == *b.value_ : !a && !b; }

std::optional<double> parse_number(std::string_view text) {
  double value = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be used up: "12" gives 12, while "12px", " 12" and an empty text give
  // nothing.
  return error == std::errc() && stop == end ? in_range(value) : std::nullopt;
}

std::string json_string(std::string_view text) {
  // Records write their keys and most of their texts this way, and those are mostly plain ASCII, which needs no escape.
  const bool plain = std::ranges::all_of(text, [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; });
  if (plain) return std::string("\"").append(text).append("\"");
  return write(nlohmann::json(text));
}

// JSON cannot spell infinity or NaN, so they become null, which reads back as absent.
std::string json_number(double value) { return std::isfinite(value) ? fmt::format("{}", value) : "null"; }

}  // namespace brisolt
