#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace brisolt::drive {

class Client;

/// What a game holds at one moment, or has gained between two.
struct Footprint {
  std::int64_t nodes = 0;
  std::int64_t timers = 0;
  std::int64_t tweens = 0;
  std::int64_t heap_bytes = 0;  ///< Of the whole process; always 0 under a sanitizer, which has its own heap.

  /// Whether this gain is more than the town's own coming and going explains.
  bool is_leak(int rounds) const;
  std::string line() const;
};

/// What piles up over so many rounds, not counting the first few, in which the caches fill: what grows in both
/// halves of them, over them all. What only goes is negative.
Footprint gain_over(Client& player, int rounds, const std::function<void()>& round);

}  // namespace brisolt::drive
