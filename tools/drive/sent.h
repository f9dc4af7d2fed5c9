#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace brisolt::drive {

/// A request or a socket command, as it left the client, with its secrets masked.
struct Sent {
  std::string name;    ///< A template's, such as "building.upgrade", or a command's action.
  std::string method;  ///< "SOCKET" for a command.
  std::string path;
  bool has_did = false;
  std::string body;

  /// A field of the form, the query or the command's data, decoded.
  std::optional<std::string> field(std::string_view key) const;
  std::string line() const;

  /// `EXPECT_THAT(player.sent(), Contains("building.upgrade"))`
  bool operator==(std::string_view other_name) const { return name == other_name; }
};

inline constexpr std::string_view socket_method = "SOCKET";

std::ostream& operator<<(std::ostream& stream, const Sent& sent);

}  // namespace brisolt::drive
