#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/state/json.h"
#include "engine/base/clock.h"
#include "engine/base/geometry.h"
#include "engine/base/named_enum.h"

/// Between typed records and JSON. A record lists its fields once, for reading and for writing:
///
///     struct Ship {
///       Id id = 0;
///       std::optional<Seconds> returns;
///       UnknownFields unknown;  // Optional: keeps the fields that are not listed, for writing back.
///
///       void fields(auto& field) {
///         field("id", id);
///         field("timeBack", returns);
///       }
///     };
///
/// A field may be a flag, a number, a text, an enum, a `Point`, a `Json`, another record, or an optional, vector or
/// map of these. An enum travels as its number, a `NamedEnum` as its word. A type with a form of its own has
/// `bool read(const Json&)` and `std::string to_json()`.
///
/// Reading never throws. What is unusable counts as absent: a field keeps its default, an entry is left out. Where
/// that would hide damage, as in a file of our own, a `StrictReading` notes the first such value.
namespace brisolt {

using Id = std::int64_t;
using Amount = std::int64_t;
using UnknownFields = std::map<std::string, Json, std::less<>>;

/// Replaces `out` whole and returns true; or leaves it alone, when the value is absent or unusable.
template <typename T>
bool read(const Json& json, T& out);

template <typename T>
std::string to_json(const T& value);

/// While one lives, reading on its thread notes the first value that is there and cannot be read: a field, or an entry
/// of a list or table, that holds a value of the wrong kind. Absent and null values are not noted, and reading goes on
/// as it would without it.
class StrictReading {
 public:
  StrictReading();
  ~StrictReading();
  StrictReading(const StrictReading&) = delete;
  StrictReading& operator=(const StrictReading&) = delete;

  /// The path to that value, its names and keys joined by dots ("players.42.res"), or nothing.
  const std::optional<std::string>& fault() const { return fault_; }

 private:
  friend class ReadingStep;
  StrictReading* outer_;
  std::vector<std::string> path_;
  std::optional<std::string> fault_;
};

/// The name or key of the value being read, for a strict reading's path, while it lives.
class ReadingStep {
 public:
  explicit ReadingStep(std::string_view name);
  explicit ReadingStep(std::size_t position);
  ~ReadingStep();
  ReadingStep(const ReadingStep&) = delete;
  ReadingStep& operator=(const ReadingStep&) = delete;

  /// The value at this step is there and could not be read.
  void unreadable(const Json& value) const;

 private:
  StrictReading* reading_;
};

template <typename T>
std::optional<T> read_as(const Json& json) {
  T value{};
  return read(json, value) ? std::optional(std::move(value)) : std::nullopt;
}

/// Puts a JSON object together, field by field. An absent value leaves its field out.
class JsonObject {
 public:
  template <typename T>
  JsonObject& set(std::string_view key, const T& value) {
    return set_text(key, brisolt::to_json(value));
  }
  /// Takes over the fields of a record, or of another object.
  JsonObject& set_all(const Json& object);

  std::string to_json() const;

 private:
  JsonObject& set_text(std::string_view key, std::string json);

  std::map<std::string, std::string, std::less<>> fields_;
};

namespace record_detail {

template <typename T, template <typename...> typename Template>
inline constexpr bool is_a = false;
template <template <typename...> typename Template, typename... Args>
inline constexpr bool is_a<Template<Args...>, Template> = true;

/// The entries of a list, or those of an object whose keys are numbers, in the order of these.
std::vector<Json> list_entries(const Json& json);

/// A whole number takes the floor of a fraction. One that `T` cannot hold is unusable, as is one that is not a number.
template <typename T>
bool read_number(std::optional<double> number, T& out) {
  if (!number) return false;
  if constexpr (std::integral<T>) {
    *number = std::floor(*number);
    // A double holds the least value of `T` (0 or minus a power of two) and the power of two just above the largest
    // exactly, where the largest itself, 2^63 - 1 say, would round up to that power.
    using Limits = std::numeric_limits<T>;
    const double above = std::ldexp(1.0, Limits::digits);
    if (!(*number >= static_cast<double>(Limits::min()) && *number < above)) return false;
  }
  out = static_cast<T>(*number);
  return true;
}

template <typename Key>
bool read_key(const std::string& text, Key& out) {
  if constexpr (std::same_as<Key, std::string>) {
    out = text;
    return true;
  } else if constexpr (NamedEnum<Key>) {
    const auto value = from_word<Key>(text);
    if (value) out = *value;
    return value.has_value();
  } else {
    std::conditional_t<std::is_enum_v<Key>, int, Key> number{};
    if (!read_number(parse_number(text), number)) return false;
    out = static_cast<Key>(number);
    return true;
  }
}

/// A table that comes as a list is keyed by the `id` of its entries, or else by their positions, counted from 1.
template <typename Map>
void read_entries(const Json& json, Map& out) {
  auto entries = json.members();
  int position = 0;
  for (const Json& element : json.elements()) {
    ++position;
    entries.emplace_back(element["id"].text().value_or(std::to_string(position)), element);
  }
  for (const auto& [name, entry] : entries) {
    ReadingStep step(name);
    typename Map::key_type key{};
    typename Map::mapped_type value{};
    if (read_key(name, key) && read(entry, value)) {
      out.insert_or_assign(std::move(key), std::move(value));
    } else {
      step.unreadable(entry);
    }
  }
}

struct FieldReader {
  const Json& json;
  std::vector<std::string_view> listed;

  template <typename T>
  void operator()(std::string_view name, T& value) {
    listed.push_back(name);
    ReadingStep step(name);
    const Json part = json[name];
    if (!read(part, value)) step.unreadable(part);
  }
};

struct FieldWriter {
  JsonObject& object;

  template <typename T>
  void operator()(std::string_view name, const T& value) {
    object.set(name, value);
  }
};

void keep_unknown(const Json& json, const std::vector<std::string_view>& listed, UnknownFields& unknown);

}  // namespace record_detail

/// Overwrites the fields that `json` holds, and keeps the others.
template <typename Record>
void merge(const Json& json, Record& record) {
  record_detail::FieldReader reader{json, {}};
  record.fields(reader);
  if constexpr (requires { record.unknown; }) record_detail::keep_unknown(json, reader.listed, record.unknown);
}

template <typename T>
bool read(const Json& json, T& out) {
  using namespace record_detail;
  if (!json) return false;

  T value{};
  const auto take = [&](auto found) { return found && (value = std::move(*found), true); };
  const bool is_table = json.is_object() || json.is_list();
  bool usable = false;

  if constexpr (std::same_as<T, Json>) {
    usable = take(std::optional(json));
  } else if constexpr (std::same_as<T, bool>) {
    usable = take(json.flag());
  } else if constexpr (std::same_as<T, std::string>) {
    usable = take(json.text());
  } else if constexpr (std::is_arithmetic_v<T>) {
    usable = read_number(json.number(), value);
  } else if constexpr (std::is_enum_v<T>) {
    usable = read_key(json.text().value_or(""), value);
  } else if constexpr (std::same_as<T, Point>) {
    usable = read(json["x"], value.x) && read(json["y"], value.y);
  } else if constexpr (is_a<T, std::optional>) {
    usable = take(read_as<typename T::value_type>(json));
  } else if constexpr (is_a<T, std::vector>) {
    usable = is_table;
    for (const Json& entry : list_entries(json)) {
      ReadingStep step(value.size());
      // A list of optionals keeps the positions of its entries.
      typename T::value_type element{};
      if (read(entry, element) || is_a<typename T::value_type, std::optional>) {
        value.push_back(std::move(element));
      } else {
        step.unreadable(entry);
      }
    }
  } else if constexpr (is_a<T, std::map>) {
    usable = is_table;
    read_entries(json, value);
  } else if constexpr (requires { value.read(json); }) {
    usable = value.read(json);
  } else {
    // An empty record often comes as an empty list.
    usable = json.is_object() || (json.is_list() && json.size() == 0);
    merge(json, value);
  }

  if (usable) out = std::move(value);
  return usable;
}

template <typename T>
std::string to_json(const T& value) {
  using namespace record_detail;
  if constexpr (std::same_as<T, Json>) {
    return value.dump();
  } else if constexpr (std::same_as<T, bool>) {
    return value ? "true" : "false";
  } else if constexpr (std::convertible_to<const T&, std::string_view>) {
    return json_string(value);
  } else if constexpr (std::integral<T>) {
    return std::to_string(value);
  } else if constexpr (std::floating_point<T>) {
    return json_number(value);
  } else if constexpr (NamedEnum<T>) {
    return json_string(word_of(value));
  } else if constexpr (std::is_enum_v<T>) {
    return std::to_string(static_cast<int>(value));
  } else if constexpr (std::same_as<T, Point>) {
    return JsonObject().set("x", value.x).set("y", value.y).to_json();
  } else if constexpr (is_a<T, std::optional>) {
    return value ? to_json(*value) : "null";
  } else if constexpr (is_a<T, std::vector>) {
    std::string list = "[";
    for (const auto& element : value) list.append(list.size() > 1 ? "," : "").append(to_json(element));
    return list + "]";
  } else if constexpr (is_a<T, std::map>) {
    JsonObject object;
    for (const auto& [key, entry] : value) {
      if constexpr (std::same_as<typename T::key_type, std::string>) {
        object.set(key, entry);
      } else if constexpr (NamedEnum<typename T::key_type>) {
        object.set(word_of(key), entry);
      } else {
        object.set(to_json(key), entry);
      }
    }
    return object.to_json();
  } else if constexpr (requires { value.to_json(); }) {
    return value.to_json();
  } else {
    JsonObject object;
    if constexpr (requires { value.unknown; }) {
      for (const auto& [name, field] : value.unknown) object.set(name, field);
    }
    // The one field list serves reading too and so cannot be const; the writer changes nothing.
    FieldWriter writer{object};
    const_cast<T&>(value).fields(writer);
    return object.to_json();
  }
}

}  // namespace brisolt
