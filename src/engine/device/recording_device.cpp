/*
 * Stands in for a real device: requests are noted in `record`, and replies come from `answers`.
 * One Services object stands behind all the service accessors. Replies that go through a callback
 * are posted to `later_` and wait until `poll` runs it, so a test sets the answers, makes the
 * request and then polls.
 */
#include "engine/device/recording_device.h"

#include "engine/base/files.h"

namespace brisolt {

class RecordingDevice::Services final : public Pickers,
                                        public Notifications,
                                        public GoogleSignIn,
                                        public SocialSignIn,
                                        public Analytics,
                                        public Ads,
                                        public Mail {
 public:
  Services(const Answers& answers, Record& record, Later& later) : answers_(answers), record_(record), later_(later) {}

  bool has_photo_library() const override { return answers_.has_photo_library; }
  void pick_photo(std::filesystem::path destination, OnPhoto on_done) override {
    // The copy is made at once, though the callback waits. Without a file nothing is copied and
    // the answer is false.
    later_.post(on_done, answers_.file && files::copy(*answers_.file, destination));
  }
  void pick_file(const FileChoice&, OnFile on_done) override { later_.post(on_done, answers_.file); }
  void pick_color(Color, OnColor on_done) override { later_.post(on_done, answers_.color); }

  void register_for_push() override { record_.registered_for_push = true; }
  std::optional<Ticket> schedule(const Notification& notification) override {
    // Tickets count from 1 and are not used again: after 1 and 2, cancelling 2 makes the next one
    // 3.
    record_.notifications[++last_ticket_] = notification;
    return last_ticket_;
  }
  void cancel(Ticket ticket) override { record_.notifications.erase(ticket); }
  void cancel_all() override { record_.notifications.clear(); }
  std::optional<Notification> launched_by() const override { return answers_.launched_by; }

  void sign_in(const std::string&, GoogleSignIn::OnAccount on_done) override {
    ++record_.google_sign_ins;
    later_.post(on_done, answers_.google_email);
  }
  void sign_out(Action on_done) override {
    ++record_.google_sign_outs;
    later_.post(on_done);
  }

  void start(const std::string&, const std::vector<std::string>&) override {}
  bool signed_in() const override { return record_.social_signed_in; }
  void sign_in(SocialSignIn::OnAccount on_done) override {
    // The state changes before the callback is run, and an absent id also ends an earlier sign-in.
    record_.social_signed_in = answers_.social_user_id.has_value();
    later_.post(on_done, answers_.social_user_id);
  }
  void sign_out() override { record_.social_signed_in = false; }

  void start(const std::string& app_token) override { record_.analytics_app_token = app_token; }
  void track(const std::string& event_token, const std::string& callback_id) override {
    record_.event_tokens.push_back(event_token);
    record_.events.push_back(callback_id);
  }

  void start(const Options&) override {}
  bool can_show(AdType) const override { return answers_.has_ads; }
  void show(AdType type) override {
    // `ads` keeps a banner's entry after it is hidden; the flag tells whether it still shows.
    record_.ads.push_back(type);
    if (type == AdType::banner) record_.banner_shown = true;
  }
  void hide_banner() override { record_.banner_shown = false; }

  void send(const Letter& letter, OnSent on_done) override {
    record_.letters.push_back(letter);
    later_.post(on_done, answers_.mail_is_sent);
  }

 private:
  // Refers to the device's own member, so a test may change an answer up to the moment of the
  // call.
  const Answers& answers_;
  Record& record_;
  Later& later_;
  Ticket last_ticket_ = 0;
};

// `services_` is declared last in the class, so the three members it refers to exist before it and
// go after it.
RecordingDevice::RecordingDevice(DeviceInfo info)
    : identity(std::move(info)), services_(std::make_unique<Services>(answers, record, later_)) {}

RecordingDevice::~RecordingDevice() = default;

bool RecordingDevice::open_link(std::string_view url) {
  record.links.emplace_back(url);
  return true;
}

Pickers& RecordingDevice::pickers() { return *services_; }
Notifications& RecordingDevice::notifications() { return *services_; }
GoogleSignIn& RecordingDevice::google() { return *services_; }
// Both networks share one service, so a sign-in to either counts for both.
SocialSignIn& RecordingDevice::social(SocialNetwork) { return *services_; }
Analytics& RecordingDevice::analytics() { return *services_; }
Ads& RecordingDevice::ads() { return *services_; }
Mail& RecordingDevice::mail() { return *services_; }

}  // namespace brisolt
