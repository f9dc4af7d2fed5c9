#include "drive/footprint.h"

#include <fmt/format.h>
#include <malloc.h>

#include "core/game.h"
#include "drive/client.h"
#include "drive/driver.h"
#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "engine/time/scheduler.h"

namespace brisolt::drive {
namespace {

constexpr int warming_rounds = 2;

/// How long the footprint is watched for its low point.
constexpr Millis watching_time = 5000;

Footprint footprint_now(const Client& player) {
  const Engine& engine = player.game().engine;
  const auto heap = mallinfo2();
  return {static_cast<std::int64_t>(engine.stage.node_count()),
          static_cast<std::int64_t>(engine.scheduler.timer_count()),
          static_cast<std::int64_t>(engine.scheduler.tween_count()),
          static_cast<std::int64_t>(heap.uordblks + heap.hblkhd)};
}

/// The low point of each count over a few seconds. A town lives on while it is measured: a townsman's walk, a blink or
/// a toast holds a few nodes, timers and tweens at one moment and none at the next, which a single look would take for
/// something that piles up or goes. What piles up is there at every moment.
Footprint footprint_of(Client& player) {
  player.sent();  // The log of these grows by design.
  Footprint lowest = footprint_now(player);
  for (Millis watched = 0; watched < watching_time; watched += Driver::frame) {
    player.wait(Driver::frame);
    const Footprint now = footprint_now(player);
    lowest = {std::min(lowest.nodes, now.nodes), std::min(lowest.timers, now.timers),
              std::min(lowest.tweens, now.tweens), std::min(lowest.heap_bytes, now.heap_bytes)};
  }
  return lowest;
}

}  // namespace

bool Footprint::is_leak(int rounds) const {
  constexpr std::int64_t heap_noise = 512 << 10;
  return std::max({nodes, timers, tweens}) >= rounds || heap_bytes > heap_noise;
}

std::string Footprint::line() const {
  return fmt::format("{:+} nodes, {:+} timers, {:+} tweens, {:+} KiB", nodes, timers, tweens, heap_bytes / 1024);
}

Footprint gain_over(Client& player, int rounds, const std::function<void()>& round) {
  for (int count = 0; count < warming_rounds; ++count) round();
  const Footprint before = footprint_of(player);
  for (int count = 0; count < rounds / 2; ++count) round();
  const Footprint middle = footprint_of(player);
  for (int count = rounds / 2; count < rounds; ++count) round();
  const Footprint after = footprint_of(player);
  // What piles up grows in both halves. Something that comes once meanwhile, a cache that fills or a chat line that
  // arrives, lands in one of them, however many rounds there are.
  const auto steady = [&](std::int64_t Footprint::*count) {
    const std::int64_t first = middle.*count - before.*count, second = after.*count - middle.*count;
    return first > 0 && second > 0 ? std::min(first, second) * rounds / std::max(1, rounds - rounds / 2)
                                   : std::min<std::int64_t>(first, 0) + std::min<std::int64_t>(second, 0);
  };
  return {steady(&Footprint::nodes), steady(&Footprint::timers), steady(&Footprint::tweens),
          steady(&Footprint::heap_bytes)};
}

}  // namespace brisolt::drive
