#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace brisolt::art {

/// Knows which compiled code each family can reach, and so whether its files need making again. Going by object files
/// rather than by sources, it ignores comments and layout, and cannot be fooled by an edit made during the build.
class CodeMap {
 public:
  /// From the output of `nm -A -P -g` for the workshop's object files.
  explicit CodeMap(const std::string& symbol_list);

  /// A hash of the family's object file and of all that it calls, directly or not.
  std::uint64_t fingerprint(const std::string& family) const;

 private:
  struct Object {
    std::uint64_t hash = 0;
    std::vector<std::string> needs;
  };

  std::map<std::string, Object> objects_;
  std::map<std::string, std::string> object_of_symbol_;
};

}  // namespace brisolt::art
