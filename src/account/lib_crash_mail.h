#pragma once

#include <functional>
#include <string>

#include "core/component.h"

namespace brisolt {

/// Writes a report of the first error that nothing handled (the device, the account, the last screens and the error)
/// and mails it to the developers; a box then tells the player how that went, and its button ends the game. Only one
/// report is made in a run.
class libCrashMail final : public Component {
 public:
  static constexpr std::size_t last_scenes = 5;

  struct Mail {
    std::string subject;
    std::string text;
    std::function<void(bool is_error)> event;
  };

  /// Listens for the errors that nothing handles, but on a simulator.
  explicit libCrashMail(Game& owner);
  ~libCrashMail() override;

  /// False once a report has been made.
  bool is_send() const { return is_send_; }
  void error_handler(const std::string& message, const std::string& trace);
  void send_msg(Mail mail);

  /// The report's text. The login is masked, since a Google account's credential follows from it.
  std::string report(const std::string& message, const std::string& trace) const;

 private:
  bool is_send_ = true;
  bool listens_ = false;
};

}  // namespace brisolt
