#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace brisolt {

class Ads;
class Analytics;
class GoogleSignIn;
class Mail;
class Notifications;
class Pickers;
class SocialSignIn;

struct DeviceInfo {
  std::string platform_name = "Linux";
  std::string environment = "device";  ///< Or "simulator".
  std::string id;
  std::string locale = "en_US";
  std::string model;
  std::string architecture;
};

enum class SocialNetwork { facebook, vk };

/// The machine that the program runs on, and the outside services that come with it (see `services.h`).
class Device {
 public:
  virtual ~Device() = default;

  virtual const DeviceInfo& info() const = 0;

  virtual std::string clipboard() const = 0;
  virtual void set_clipboard(std::string_view text) = 0;
  /// Hands a link to the user's browser, store or mail program. False when nothing could take it.
  virtual bool open_link(std::string_view url) = 0;

  virtual Pickers& pickers() = 0;
  virtual Notifications& notifications() = 0;
  virtual GoogleSignIn& google() = 0;
  virtual SocialSignIn& social(SocialNetwork network) = 0;
  virtual Analytics& analytics() = 0;
  virtual Ads& ads() = 0;
  virtual Mail& mail() = 0;

  /// Delivers the services' callbacks. The engine calls it once a turn.
  virtual void poll() = 0;
};

/// What this machine says of itself. The id is a digest, which does not give the machine's own away.
DeviceInfo desktop_info();

/// A desktop has a clipboard, links and pickers. Every other service answers that it is absent.
std::unique_ptr<Device> make_desktop_device(DeviceInfo info);

}  // namespace brisolt
