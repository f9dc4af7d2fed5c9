#pragma once

#include <optional>
#include <string>

namespace brisolt {

/// What the coded text of a system message announces.
struct SystemNotice {
  enum class Kind { restart, mine_taken, mine_freed };

  Kind kind = Kind::restart;
  std::string mine;  ///< Its id, in digits.
  std::string tag;   ///< Of the alliance that took it.

  friend bool operator==(const SystemNotice&, const SystemNotice&) = default;
};

/// Reads a text such as "R01", "M01_OAK_12" or "M02_12". Players choose the tag, so it never counts as a code.
std::optional<SystemNotice> read_system_notice(const std::string& text);

}  // namespace brisolt
