#pragma once

#include <set>
#include <string>
#include <string_view>

namespace brisolt {

/// The pictures, sounds and texts that were asked for and could not be had. Each is logged once.
class MissingAssets {
 public:
  /// `kind` is a word such as "picture".
  void report(std::string_view kind, std::string_view name);

  /// Lines of kind and name.
  const std::set<std::string>& list() const { return lines_; }

 private:
  std::set<std::string> lines_;
};

}  // namespace brisolt
