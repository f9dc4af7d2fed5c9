#pragma once

#include <optional>

#include "engine/base/clock.h"

namespace brisolt {

/// The server's clock in whole seconds, counted on from one reading. Setting the device's clock does not move it.
class ServerClock {
 public:
  explicit ServerClock(const Clock& clock) : clock_(clock) {}

  /// Absent until the first whole second after `synchronise`, unless a time has been noted.
  std::optional<Seconds> server_time() const;

  void synchronise(Seconds time);
  /// A time that came with a sign-in. It holds until the synchronised clock's next whole second; where there is no
  /// synchronised clock, it is counted on from.
  void note(Seconds time);

 private:
  struct Reading {
    Seconds time;
    Millis taken;

    Seconds age(Millis at) const { return (at - taken) / 1000; }
  };

  const Clock& clock_;
  std::optional<Reading> synchronised_;
  std::optional<Reading> noted_;
};

}  // namespace brisolt
