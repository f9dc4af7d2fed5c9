#include "drive/footprint.h"

#include <fmt/format.h>
#include <malloc.h>

#include "core/game.h"
#include "drive/client.h"
#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "engine/time/scheduler.h"

namespace brisolt::drive {
namespace {

constexpr int warming_rounds = 2;

Footprint footprint_of(Client& player) {
  player.sent();  // The log of these grows by design.
  const Engine& engine = player.game().engine;
  const auto heap = mallinfo2();
  return {static_cast<std::int64_t>(engine.stage.node_count()),
          static_cast<std::int64_t>(engine.scheduler.timer_count()),
          static_cast<std::int64_t>(engine.scheduler.tween_count()),
          static_cast<std::int64_t>(heap.uordblks + heap.hblkhd)};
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
  for (int count = 0; count < rounds; ++count) round();
  const Footprint after = footprint_of(player);
  return {after.nodes - before.nodes, after.timers - before.timers, after.tweens - before.tweens,
          after.heap_bytes - before.heap_bytes};
}

}  // namespace brisolt::drive
