#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "drive/sent.h"
#include "engine/net/network.h"

namespace brisolt::drive {

/// Writes down what a client sends, without its secrets.
class WireLog {
 public:
  /// The request's `url` is only its path.
  void note(const std::string& name, const HttpRequest& request);
  void note_command(std::string_view text);

  std::vector<Sent> take() { return std::exchange(entries_, {}); }

 private:
  std::string without_tokens(std::string text) const;

  std::vector<Sent> entries_;
  std::set<std::string> tokens_;  ///< Every `did` seen so far. They also turn up in paths and commands.
};

}  // namespace brisolt::drive
