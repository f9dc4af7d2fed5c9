#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/later.h"
#include "engine/device/device.h"
#include "engine/device/services.h"

namespace brisolt {

/// The device of tests: it records what it is asked to do, and gives the answers that it has been told to give.
class RecordingDevice final : public Device {
 public:
  struct Answers {
    bool has_photo_library = true;
    std::optional<std::filesystem::path> file;  ///< Also the photo.
    std::optional<Color> color;
    std::optional<Notification> launched_by;
    std::optional<std::string> google_email;
    std::optional<std::string> social_user_id;
    bool has_ads = true;
    bool mail_is_sent = true;
  };

  struct Record {
    std::vector<std::string> links;
    bool registered_for_push = false;
    std::map<Notifications::Ticket, Notification> notifications;  ///< Those that are pending.
    int google_sign_ins = 0;
    int google_sign_outs = 0;
    bool social_signed_in = false;
    std::string analytics_app_token;
    std::vector<std::string> event_tokens;
    std::vector<std::string> events;  ///< Their callback ids.
    std::vector<AdType> ads;
    bool banner_shown = false;
    std::vector<Letter> letters;
  };

  explicit RecordingDevice(DeviceInfo info = {.id = "test-device"});
  ~RecordingDevice() override;

  const DeviceInfo& info() const override { return identity; }
  std::string clipboard() const override { return clipboard_; }
  void set_clipboard(std::string_view text) override { clipboard_ = text; }
  bool open_link(std::string_view url) override;

  Pickers& pickers() override;
  Notifications& notifications() override;
  GoogleSignIn& google() override;
  SocialSignIn& social(SocialNetwork network) override;
  Analytics& analytics() override;
  Ads& ads() override;
  Mail& mail() override;

  void poll() override { later_.run(); }
  /// Forgets the callbacks of a game that is about to go.
  void abandon_callbacks() { later_ = {}; }

  DeviceInfo identity;
  Answers answers;
  Record record;

 private:
  class Services;

  std::string clipboard_;
  Later later_;
  std::unique_ptr<Services> services_;
};

}  // namespace brisolt
