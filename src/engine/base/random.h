#pragma once

#include <cstdint>
#include <iterator>

namespace brisolt {

/// The game's source of chance: the same seed gives the same numbers everywhere. Not for secrets.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// Both ends included; `low` when the range is empty.
  int between(int low, int high);
  /// From `low` up to, but not including, `high`.
  double real(double low = 0, double high = 1);

  /// The list must not be empty.
  template <typename List>
  const auto& pick(const List& list) {
    return *std::next(std::begin(list), between(0, static_cast<int>(std::size(list)) - 1));
  }

 private:
  std::uint64_t next();

  std::uint64_t state_;
};

}  // namespace brisolt
