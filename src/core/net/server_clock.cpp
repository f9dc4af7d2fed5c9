/*
 * Answers with whichever of two readings is due, each counted on by the steady clock.
 */
#include "core/net/server_clock.h"

#include <algorithm>

namespace brisolt {

std::optional<Seconds> ServerClock::server_time() const {
  const Millis now = clock_.steady();
  if (synchronised_) {
    const Seconds noted_at = noted_ ? std::max<Seconds>(synchronised_->age(noted_->taken), 0) : 0;
    // With a note taken 2.5 s after synchronising, `noted_at` is 2, so the synchronised reading
    // takes over at 3 s.
    if (synchronised_->age(now) > noted_at) return synchronised_->time + synchronised_->age(now);
  }
  if (noted_) return noted_->time + noted_->age(now);
  return {};
}

void ServerClock::synchronise(Seconds time) { synchronised_ = Reading{time, clock_.steady()}; }

void ServerClock::note(Seconds time) { noted_ = Reading{time, clock_.steady()}; }

}  // namespace brisolt
