#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/state/record.h"

namespace brisolt {

/// The server's answer to a request, or a message from its socket.
struct Reply {
  Json json;        ///< Absent when no usable answer came.
  std::string raw;  ///< The body of an answer that was not usable.

  /// Whether the server answered at all.
  bool ok() const { return json.is_object() || json.is_list(); }
  bool succeeded() const { return get<int>("success") == 1; }
  std::optional<int> error() const { return get<int>("error"); }

  /// Replaces `out` with the field. A field that is absent or unusable leaves `out` as it is, and gives false.
  template <typename T>
  bool read(std::string_view field, T& out) const {
    return brisolt::read(json[field], out);
  }

  template <typename T>
  std::optional<T> get(std::string_view field) const {
    return read_as<T>(json[field]);
  }

  /// The field, or 0 or the empty value in its place.
  template <typename T>
  T value(std::string_view field) const {
    return get<T>(field).value_or(T{});
  }
};

}  // namespace brisolt
