#pragma once

#include <cstdint>

namespace brisolt {

using Millis = std::int64_t;
using Seconds = std::int64_t;

/// The only source of time.
class Clock {
 public:
  virtual ~Clock() = default;

  /// Never jumps or runs backwards; its zero has no meaning.
  virtual Millis steady() const = 0;
  /// The device's clock, since the epoch.
  virtual Millis wall() const = 0;
  /// What the device's time zone adds to the given moment.
  virtual Seconds utc_offset(Seconds moment) const = 0;

  Seconds wall_seconds() const { return wall() / 1000; }
};

class SystemClock final : public Clock {
 public:
  Millis steady() const override;
  Millis wall() const override;
  Seconds utc_offset(Seconds moment) const override;
};

/// Stands still until it is advanced.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(Millis wall_at_start = 1'750'000'000'000) : wall_at_start_(wall_at_start) {}

  void advance(Millis time) { elapsed_ += time; }
  /// Sets the device's clock on or back by `time`, as its owner may; the steady time does not move.
  void shift_wall(Millis time) { wall_at_start_ += time; }

  Millis steady() const override { return elapsed_; }
  Millis wall() const override { return wall_at_start_ + elapsed_; }
  Seconds utc_offset(Seconds) const override { return 0; }

 private:
  Millis wall_at_start_;
  Millis elapsed_ = 0;
};

}  // namespace brisolt
