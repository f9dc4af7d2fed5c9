/*
 * Sends chat requests one by one from a queue whose front entry is the one on the wire. An append
 * to an idle queue starts it; after that each answer or time-out takes the front off, starts the
 * next and only then calls the entry's callback. Serial numbers tie timers and answers to their
 * entry.
 */
#include "chat/chat_queue.h"

#include "core/game.h"
#include "core/state/settings.h"
#include "engine/base/log.h"
#include "engine/engine.h"

namespace brisolt {
namespace {

/// The transport's own limit lies beyond ours, so that an abandoned request still ends.
constexpr Millis transport_timeout = ChatQueue::timeout + 2'000;

// The value of the did header is masked, so that it stays out of the log.
void print_entry(const ChatQueue::Entry& entry) {
  std::string headers;
  for (const auto& [name, value] : entry.headers) {
    headers += fmt::format(" {}: {}", name, name == "did" ? "***" : value);
  }
  logging::info("chat {} {}{}", entry.method, entry.url, headers);
}

}  // namespace

void ChatQueue::append(Entry entry) {
  if (game.settings.IS_PRINT_REQUEST) print_entry(entry);
  list_request.push_back({.entry = std::move(entry), .serial = ++next_serial_});
  if (list_request.size() == 1) run();
}

// The entry keeps its place at the front. With our timer cancelled, the line stays busy until the
// transport answers or reaches its own limit of 10,000 + 2,000 = 12,000 ms.
void ChatQueue::abandon() {
  timer_timeout.cancel();
  if (!list_request.empty()) list_request.front().abandoned = true;
}

void ChatQueue::run() {
  const Queued& head = list_request.front();
  HttpRequest http{
      .method = head.entry.method, .url = head.entry.url, .headers = head.entry.headers, .timeout = transport_timeout};
  const std::uint64_t serial = head.serial;
  timer_timeout = scope.after(timeout, [this, serial] { timed_out(serial); });
  game.engine.network.request(std::move(http), scope.lifetime().guard([this, serial](const HttpResponse& response) {
    answered(serial, response);
  }));
}

void ChatQueue::removeAndContinue() {
  list_request.pop_front();
  if (!list_request.empty()) run();
}

void ChatQueue::answered(std::uint64_t serial, const HttpResponse& response) {
  // The answer to a request that was given up, which is no longer in the queue.
  if (list_request.empty() || list_request.front().serial != serial) return;
  timer_timeout.cancel();
  // Moved out first, because the next call destroys the front entry while its callback is still
  // needed.
  Queued head = std::move(list_request.front());
  if (game.settings.IS_PRINT_REQUEST) logging::info("chat response: {} B", response.body.size());
  removeAndContinue();
  if (!head.abandoned && head.entry.on_reply) head.entry.on_reply(response.body);
}

// The request itself is not cancelled here; its late answer carries an old serial, and answered()
// drops it.
void ChatQueue::timed_out(std::uint64_t serial) {
  if (list_request.empty() || list_request.front().serial != serial) return;
  Queued head = std::move(list_request.front());
  removeAndContinue();
  if (head.entry.on_error) head.entry.on_error();
}

}  // namespace brisolt
