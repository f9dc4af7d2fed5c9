#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace brisolt {

/// Where an error goes that nothing caught on its way out of a turn. Without a listener it goes on up and ends the
/// program, as it always would; a listener takes it instead, and the program runs on, so that it can still say what
/// happened before it ends.
class UnhandledErrors {
 public:
  struct Error {
    std::string message;
    std::string trace;  ///< What was thrown, and in which part of the turn.
  };
  using Listener = std::function<void(const Error&)>;

  void listen(Listener listener) { listener_ = std::move(listener); }
  void stop() { listener_ = {}; }
  bool listening() const { return static_cast<bool>(listener_); }

  /// Runs `work`, part of a turn that `where` names.
  void guard(std::string_view where, const std::function<void()>& work);

 private:
  Listener listener_;
};

}  // namespace brisolt
