/*
 * Answers every service interface for a device that has none of them. Requests that carry a
 * callback queue their refusal in `later_`, so the caller hears of it from poll() and not inside
 * its own call. Without regular calls of poll() those callbacks would never come. The other
 * requests do nothing or answer that nothing is there.
 */
#pragma once

#include "engine/base/later.h"
#include "engine/base/log.h"
#include "engine/device/services.h"

namespace brisolt {

/// Stands where a phone has its services. Nothing here pretends: whatever could succeed fails.
class AbsentServices final : public Notifications,
                             public GoogleSignIn,
                             public SocialSignIn,
                             public Analytics,
                             public Ads,
                             public Mail {
 public:
  void register_for_push() override {}
  std::optional<Ticket> schedule(const Notification&) override { return std::nullopt; }
  void cancel(Ticket) override {}
  void cancel_all() override {}
  std::optional<Notification> launched_by() const override { return std::nullopt; }

  // Both sign-in interfaces bring an `OnAccount`, so the name has to be qualified; alone it would
  // be ambiguous.
  void sign_in(const std::string&, GoogleSignIn::OnAccount on_done) override {
    report("Google sign-in");
    later_.post(on_done, std::nullopt);
  }
  // Nobody is signed in, yet the callback still comes, so a caller that waits for the end of
  // signing out can go on.
  void sign_out(Action on_done) override { later_.post(on_done); }

  void start(const std::string&, const std::vector<std::string>&) override {}
  bool signed_in() const override { return false; }
  void sign_in(SocialSignIn::OnAccount on_done) override {
    report("social sign-in");
    later_.post(on_done, std::nullopt);
  }
  void sign_out() override {}

  void start(const std::string&) override { report("analytics"); }
  void track(const std::string&, const std::string&) override {}

  void start(const Options&) override { report("advertising"); }
  bool can_show(AdType) const override { return false; }
  void show(AdType) override {}
  void hide_banner() override {}

  void send(const Letter&, OnSent on_done) override {
    report("mail");
    later_.post(on_done, false);
  }

  // A callback that makes a new request gets the answer to it at the next poll, not in this one.
  void poll() { later_.run(); }

 private:
  static void report(std::string_view service) { logging::info("This device has no {} service.", service); }

  Later later_;
};

}  // namespace brisolt
