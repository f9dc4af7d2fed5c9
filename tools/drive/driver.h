#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "drive/client.h"
#include "drive/options.h"
#include "drive/server_link.h"
#include "engine/base/clock.h"
#include "engine/base/temporary_folder.h"

namespace brisolt::drive {

/// A local server and any number of clients, on one virtual clock and in a temporary folder. The same steps always
/// give the same result.
class Driver {
 public:
  static constexpr Millis frame = 20;
  static constexpr Millis patience = 30'000;

  explicit Driver(DriverOptions options = {});
  ~Driver();

  Client& add_client(ClientOptions options = {});

  /// Lets time pass frame by frame.
  void wait(Millis time);
  /// The same for hours and days, in at most a hundred turns of a second or more. Timers catch up, and a request
  /// takes one turn.
  void skip(Millis time);
  void skip(Millis time, Millis step);
  /// Whether the condition came true in time.
  bool wait_for(const std::function<bool()>& condition, Millis limit);
  /// Fails, naming `what`, when it does not.
  void wait_until(std::string_view what, const std::function<bool()>& condition, Millis limit = patience);

  const Clock& clock() const { return clock_; }
  SharedPictures* pictures() const { return options_.pictures; }
  /// `link().stop()` and `link().start()` restart the server on its saved world.
  ServerLink& link() { return link_; }
  server::Server& server() { return link_.server(); }

 private:
  void turn(Millis time);

  DriverOptions options_;
  TemporaryFolder folder_;
  VirtualClock clock_;
  Settings settings_;
  ServerLink link_;
  std::vector<std::unique_ptr<Client>> clients_;
};

}  // namespace brisolt::drive
