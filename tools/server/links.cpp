#include "server/links.h"

#include <algorithm>
#include <utility>

#include "core/protocol/frame_decoder.h"
#include "server/handlers/commands.h"
#include "server/wire/army_messages.h"
#include "server/wire/tick.h"

namespace brisolt::server {
namespace {

/// The client writes only after 100 ms without traffic.
constexpr Millis pause_between_messages = 150;
/// A little under the second that the client takes to walk a figure to its reported place.
constexpr Millis tick_interval = 900;
/// While the player scrolls. It leaves room for one push between two ticks.
constexpr Millis shortest_tick_interval = 400;
/// Lets the reply to a request arrive before the pushes that the request has caused.
constexpr Millis push_delay = 100;
constexpr std::size_t longest_queue = 1000;
/// The client sends `connect` as soon as it is connected, and gives up when it is refused.
constexpr Millis time_to_connect = 5 * second;

constexpr Point widest_reach{4000, 4000};
constexpr Point first_reach{2000, 3000};

Bounds zone_around(Point centre, Point reach) {
  return {centre.x - reach.x, centre.y - reach.y, centre.x + reach.x, centre.y + reach.y};
}

}  // namespace

void Links::receive() {
  const Millis now = realm_.clock.steady();
  while (const auto id = port_.accept()) {
    links_.emplace(*id, Link{.accepted_at = now});
    if (links_.size() > most_links_) make_room();
  }
  port_.look();

  for (auto each = links_.begin(); each != links_.end();) {
    auto& [id, link] = *each;
    const auto bytes = port_.read(id);
    const bool is_open = bytes && link.queue.size() <= longest_queue;
    if (is_open) {
      for (const Json& command : link.splitter.feed(*bytes)) obey(link, command);
    }
    if (is_open && (link.player != 0 || now - link.accepted_at < time_to_connect)) {
      ++each;
      continue;
    }
    const bool was_online = link.player != 0;
    port_.close(id);
    each = links_.erase(each);
    if (was_online) note_who_is_online();
  }
}

void Links::make_room() {
  // The newest connection is no player's yet, so there is always one.
  const auto oldest = std::ranges::find(links_, Id{0}, [](const auto& entry) { return entry.second.player; });
  port_.close(oldest->first);
  links_.erase(oldest);
}

void Links::send() {
  sort_outbox();
  for (auto& [id, link] : links_) {
    const std::string message = next_message(link);
    if (message.empty()) continue;
    port_.write(id, framed(message));
    link.quiet_until = realm_.clock.steady() + pause_between_messages;
  }
}

void Links::obey(Link& link, const Json& command) {
  const std::string action = command["action"].text().value_or("");
  const Json data = command["data"];
  if (action == "connect") return connect(link, data);
  if (link.player == 0) return;
  if (action == "scrollTo") return scroll_to(link, data);
  // The map shows an order's march at once, not at the tick that would have come anyway.
  if (obey_command(realm_, realm_.world.players.at(link.player), action, data)) {
    link.next_tick = std::min(link.next_tick, realm_.clock.steady());
  }
}

void Links::connect(Link& link, const Json& data) {
  const Millis now = realm_.clock.steady();
  const Player* player = realm_.world.find_account(&Account::did, data["did"].text().value_or(""));
  JsonObject answer = player ? connect_message(realm_, *player) : refusal();
  link.queue = {{now, answer.set("action", "connect").to_json()}};
  link.player = player ? player->id : 0;
  if (player) link.zone = zone_around(player->castle, first_reach);
  link.last_tick = now;
  link.next_tick = now + shortest_tick_interval;
  note_who_is_online();
}

void Links::scroll_to(Link& link, const Json& data) {
  const auto x1 = data["x1"].number(), y1 = data["y1"].number();
  const auto x2 = data["x2"].number(), y2 = data["y2"].number();
  if (!x1 || !y1 || !x2 || !y2) return;
  const Bounds asked{*x1, *y1, *x2, *y2};
  link.zone = zone_around(asked.center(),
                          {std::min(asked.width() / 2, widest_reach.x), std::min(asked.height() / 2, widest_reach.y)});
  link.next_tick = std::min(link.next_tick, link.last_tick + shortest_tick_interval);
}

void Links::sort_outbox() {
  for (const Push& push : std::exchange(realm_.outbox, {})) {
    for (auto& [id, link] : links_) {
      if (link.player == push.player) link.queue.push_back({realm_.clock.steady() + push_delay, push.message});
    }
  }
}

std::string Links::next_message(Link& link) {
  const Millis now = realm_.clock.steady();
  if (now < link.quiet_until) return {};

  const bool has_push = !link.queue.empty() && link.queue.front().due <= now;
  // A push gives way to a tick that is about to be due, but not to one after the other.
  const bool tick_is_near = link.player != 0 && now + pause_between_messages > link.next_tick;
  const bool tick_was_last = link.quiet_until <= link.last_tick + pause_between_messages;
  if (has_push && (!tick_is_near || (tick_was_last && link.queue.front().due <= link.last_tick))) {
    std::string message = std::move(link.queue.front().message);
    link.queue.pop_front();
    return message;
  }
  if (link.player == 0 || now < link.next_tick) return {};
  link.last_tick = now;
  link.next_tick = now + tick_interval;
  return tick_message(realm_, realm_.world.players.at(link.player), link.zone);
}

void Links::note_who_is_online() {
  realm_.online.clear();
  for (const auto& [id, link] : links_) {
    if (link.player != 0) realm_.online.insert(link.player);
  }
}

}  // namespace brisolt::server
