#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/color.h"
#include "engine/base/signal.h"

// A callback given to any of these services runs once, on a later turn, and may be left out.
namespace brisolt {

struct FileChoice {
  std::string title;
  std::vector<std::string> patterns;  ///< Such as "*.png". Empty for any file.
  bool for_saving = false;
};

/// The system's own dialogs. A cancelled one, or one that the device lacks, answers with nothing.
class Pickers {
 public:
  using OnFile = std::function<void(std::optional<std::filesystem::path>)>;
  using OnColor = std::function<void(std::optional<Color>)>;
  using OnPhoto = std::function<void(bool picked)>;

  virtual ~Pickers() = default;

  virtual bool has_photo_library() const = 0;
  /// Lets the player choose a picture, and copies it to `destination`.
  virtual void pick_photo(std::filesystem::path destination, OnPhoto on_done) = 0;
  virtual void pick_file(const FileChoice& choice, OnFile on_done) = 0;
  virtual void pick_color(Color initial, OnColor on_done) = 0;
};

struct Notification {
  Seconds time = 0;  ///< Since the epoch.
  std::string text;
  std::string sound;
  /// These two come back when the player taps the notification.
  std::string id;
  std::vector<std::string> actions;
};

class Notifications {
 public:
  using Ticket = int;

  virtual ~Notifications() = default;

  virtual void register_for_push() = 0;
  /// Nothing when the device shows no notifications.
  virtual std::optional<Ticket> schedule(const Notification& notification) = 0;
  virtual void cancel(Ticket ticket) = 0;
  /// Also those of earlier runs.
  virtual void cancel_all() = 0;
  /// The notification whose tap started the program.
  virtual std::optional<Notification> launched_by() const = 0;

  /// Taps while the program runs.
  Signal<const Notification&> on_tap;
};

class GoogleSignIn {
 public:
  /// Gets the account's e-mail address; nothing when the sign-in failed or was cancelled.
  using OnAccount = std::function<void(std::optional<std::string> email)>;

  virtual ~GoogleSignIn() = default;

  virtual void sign_in(const std::string& client_id, OnAccount on_done) = 0;
  virtual void sign_out(Action on_done) = 0;
};

class SocialSignIn {
 public:
  /// Gets the user's id at the network; nothing when the sign-in failed or was cancelled.
  using OnAccount = std::function<void(std::optional<std::string> user_id)>;

  virtual ~SocialSignIn() = default;

  virtual void start(const std::string& app_id, const std::vector<std::string>& permissions) = 0;
  virtual bool signed_in() const = 0;
  virtual void sign_in(OnAccount on_done) = 0;
  virtual void sign_out() = 0;
};

class Analytics {
 public:
  enum class Notice { event_tracked, attribution_changed, conversion_value_updated };

  virtual ~Analytics() = default;

  virtual void start(const std::string& app_token) = 0;
  virtual void track(const std::string& event_token, const std::string& callback_id) = 0;

  /// What the service has to say, with its text.
  Signal<Notice, const std::string&> on_notice;
};

enum class AdType { rewarded_video, interstitial, banner };
enum class AdPhase { init, displayed, clicked, hidden, playback_ended, closed };

class Ads {
 public:
  struct Options {
    std::string app_key;
    std::vector<AdType> types;
    bool for_children = false;
  };

  virtual ~Ads() = default;

  virtual void start(const Options& options) = 0;
  virtual bool can_show(AdType type) const = 0;
  /// A banner lies at the bottom of the screen.
  virtual void show(AdType type) = 0;
  virtual void hide_banner() = 0;

  Signal<AdPhase> on_phase;
};

struct Letter {
  std::string subject;
  std::string text;
};

/// Carries letters to the developers.
class Mail {
 public:
  using OnSent = std::function<void(bool sent)>;

  virtual ~Mail() = default;

  virtual void send(const Letter& letter, OnSent on_done) = 0;
};

}  // namespace brisolt
