#pragma once

#include <filesystem>
#include <functional>

#include "art/kit/files.h"

namespace brisolt::art {

/// Finished files by key, shared by every preset and checkout. Any number of threads and processes may use it at once.
class Store {
 public:
  explicit Store(std::filesystem::path folder);

  /// Puts the key's file at `destination`, making it first if nobody has yet. True if it had to be made.
  bool deliver(const std::string& key, const std::filesystem::path& destination,
               const std::function<Bytes()>& make) const;

  /// Deletes old entries that no build folder links to.
  void prune() const;

 private:
  std::filesystem::path folder_;
};

}  // namespace brisolt::art
