#include <fmt/format.h>

#include "bench/meter.h"
#include "bench/running_game.h"
#include "bench/scenes.h"
#include "chat/rules/chat_rules.h"
#include "chat/svc_new_chat.h"
#include "core/game.h"
#include "core/state/config.h"
#include "server/realm.h"
#include "server/server.h"

namespace brisolt::bench {

/// The chat panel open over the town with a full main and alliance room, polled every two seconds: the first fill of
/// both rooms, then frames in which the list is dragged to and fro and the polls come in.
Report chat() {
  RunningGame running;
  auto& world = running.driver.server().realm().world;
  auto& me = world.players.at(running.game.CONFIG.user_info.id);
  if (me.profile.alliance == 0) me.profile.alliance = running.game.CONFIG.user_info.profile.alliance = 1;
  const Millis now = running.driver.clock().wall();
  for (int i = 0; i < 2 * static_cast<int>(svcNewChat::max_message); ++i) {
    const bool main = i % 2 == 0;
    world.add_chat_line({.room = main ? "main" : fmt::format("alliance{}", me.profile.alliance),
                         .date = now - 100'000 + i,
                         .uid = me.id,
                         .msg = b64(fmt::format("Line {} of the room, long enough to wrap: meet at 120:480, or BR#{}",
                                                i / 2, i % 7 == 0 ? i : 0))});
  }
  running.game.chat.visible(true);
  const double build_ms = time_of([&] {
    while (running.game.chat.lines(ChatRoom::alliance).size() < svcNewChat::max_message) {
      running.driver.wait(drive::Driver::frame);
    }
  });
  Report report = Meter(running.game.engine).run([&](int frame) {
    running.drag(frame);
    running.driver.wait(drive::Driver::frame);
  });
  report.emplace_back("fill_ms", build_ms);
  return report;
}

}  // namespace brisolt::bench
