#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "core/component.h"
#include "engine/net/network.h"
#include "engine/time/timer.h"

namespace brisolt {

/// The chat's own line to the server: one request on the wire at a time, first come first served, each given up after
/// ten seconds. It lives for the whole run.
class ChatQueue final : public Component {
 public:
  static constexpr Millis timeout = 10'000;

  struct Entry {
    std::string method = "POST";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::function<void(const std::string& body)> on_reply;  ///< Whatever came, JSON or not.
    std::function<void()> on_error;                         ///< No answer in time.
  };

  using Component::Component;

  void append(Entry entry);
  /// Gives up waiting for the request on the wire: its answer, when it comes, calls nothing and lets the next one go.
  void abandon();
  std::size_t size() const { return list_request.size(); }

 private:
  struct Queued {
    Entry entry;
    std::uint64_t serial = 0;
    bool abandoned = false;
  };

  void run();
  void removeAndContinue();
  void answered(std::uint64_t serial, const HttpResponse& response);
  void timed_out(std::uint64_t serial);

  std::deque<Queued> list_request;
  Timer timer_timeout;
  std::uint64_t next_serial_ = 0;
};

}  // namespace brisolt
