#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>

namespace brisolt {

/// The pictures, sounds and texts that were asked for and could not be had. Each is logged once.
class MissingAssets {
 public:
  /// Names can come from a server, so neither the list nor a line of it grows without end.
  static constexpr std::size_t max_lines = 1000;
  static constexpr std::size_t max_name_length = 200;

  /// `kind` is a word such as "picture".
  void report(std::string_view kind, std::string_view name);

  /// Lines of kind and name.
  const std::set<std::string>& list() const { return lines_; }
  void clear() { lines_.clear(); }

 private:
  std::set<std::string> lines_;
};

}  // namespace brisolt
