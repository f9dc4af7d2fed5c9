#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brisolt {

/// A JSON value to read from, or the absence of one. It is cheap to copy, and no question put to it can fail.
class Json {
 public:
  /// What comes from outside may nest this deep. Our own files wrap such values, so they are read with more room.
  static constexpr int wire_depth = 64;
  static constexpr int file_depth = 2 * wire_depth;

  Json() = default;
  /// Absent when the text is not JSON or nests too deep.
  static Json parse(std::string_view text, int max_depth = wire_depth);

  /// False when absent or null.
  explicit operator bool() const;
  bool is_object() const;
  bool is_list() const;
  bool is_text() const;

  /// Absent unless this is an object with that key.
  Json operator[](std::string_view key) const;
  /// The entries of an object or a list; 0 for anything else.
  std::size_t size() const;
  std::vector<Json> elements() const;
  std::vector<std::pair<std::string, Json>> members() const;

  /// A number, or a text that spells one.
  std::optional<double> number() const;
  /// A text, or the digits of a number.
  std::optional<std::string> text() const;
  /// True or false, also as 1 or 0 and as texts.
  std::optional<bool> flag() const;

  /// Some values arrive as JSON inside a text. This gives what such a text holds, and any other value unchanged.
  Json unwrapped() const;

  std::string dump() const;
  friend bool operator==(const Json& a, const Json& b);

 private:
  explicit Json(std::shared_ptr<const nlohmann::json> value) : value_(std::move(value)) {}
  Json part(const nlohmann::json& value) const;

  std::shared_ptr<const nlohmann::json> value_;
};

/// The number that the whole text spells. Nothing beyond ±9e15: up to there a double counts exactly, and seconds still
/// fit 64 bits as milliseconds.
std::optional<double> parse_number(std::string_view text);

/// The text as a JSON string. Invalid bytes become the replacement mark, so that what is written can be read back.
std::string json_string(std::string_view text);
std::string json_number(double value);

}  // namespace brisolt
