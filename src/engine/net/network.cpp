/*
 * Drives all HTTP requests through one libcurl multi handle and times them out by the given clock.
 * A request starts moving at once but stays in `pending_` until a later poll finds it ended, so no
 * callback runs inside `request`, even when the transfer fails immediately. TCP connections share
 * none of this state.
 */
#include "engine/net/network.h"

#include <list>

#include "engine/base/lifetime.h"
#include "engine/net/http_transfer.h"
#include "engine/net/tcp.h"

namespace brisolt {
namespace {

class SystemNetwork final : public Network {
 public:
  explicit SystemNetwork(const Clock& clock) : clock_(clock) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    set_ = curl_multi_init();
  }

  ~SystemNetwork() override {
    // Transfers take themselves out of the set as they are destroyed, so they must go before it
    // does. Their callbacks are not run.
    pending_.clear();
    curl_multi_cleanup(set_);
    curl_global_cleanup();
  }

  void request(HttpRequest request, std::function<void(const HttpResponse&)> on_response) override {
    const Millis deadline = clock_.steady() + request.timeout;
    pending_.push_back({std::make_unique<HttpTransfer>(set_, std::move(request)), deadline, std::move(on_response)});
    move_on();
  }

  std::unique_ptr<TcpStream> connect(const std::string& host, int port, Millis timeout) override {
    return connect_tcp(host, port, timeout);
  }

  void poll() override {
    if (pending_.empty()) return;
    move_on();
    // A request that ran out of time has no outcome and is answered with status 0. One that
    // finished by the same poll still delivers its real answer.
    for (const Pending& ended : take_ended())
      call(ended.on_response, ended.transfer->outcome().value_or(HttpResponse{}));
  }

  std::size_t pending_requests() const override { return pending_.size(); }

 private:
  /// Takes every step that needs no waiting. One a frame would cost a near server's answer three frames.
  void move_on() {
    constexpr int most_steps = 4;
    // `ready` starts at 1 so that the first step always runs; further steps follow only while a
    // socket has something to do.
    for (int step = 0, ready = 1; step < most_steps && ready > 0; ++step) {
      int running = 0;
      curl_multi_perform(set_, &running);
      curl_multi_poll(set_, nullptr, 0, 0, &ready);
    }
    HttpTransfer::collect(set_);
  }

  struct Pending {
    std::unique_ptr<HttpTransfer> transfer;
    Millis deadline;
    std::function<void(const HttpResponse&)> on_response;
  };

  /// They leave the list before their callbacks run, since those make new requests.
  std::list<Pending> take_ended() {
    std::list<Pending> ended;
    for (auto next = pending_.begin(); next != pending_.end();) {
      // `next` moves on before the splice, which carries the current element over to the other
      // list.
      const auto each = next++;
      if (each->transfer->outcome() || each->deadline <= clock_.steady()) ended.splice(ended.end(), pending_, each);
    }
    return ended;
  }

  const Clock& clock_;
  CURLM* set_ = nullptr;
  std::list<Pending> pending_;
};

}  // namespace

std::unique_ptr<Network> make_network(const Clock& clock) { return std::make_unique<SystemNetwork>(clock); }

}  // namespace brisolt
