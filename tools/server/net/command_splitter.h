#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/json.h"

namespace brisolt::server {

/// Cuts a client's byte stream into commands: JSON objects back to back. Anything else is skipped.
class CommandSplitter {
 public:
  static constexpr std::size_t longest_command = 64 << 10;

  /// The commands that these bytes complete.
  std::vector<Json> feed(std::string_view bytes);

 private:
  /// True when the byte closes the outermost object.
  bool take(char byte);

  std::string text_;
  int depth_ = 0;
  bool in_string_ = false;
  bool after_backslash_ = false;
};

}  // namespace brisolt::server
