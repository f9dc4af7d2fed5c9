/*
 * Puts together the desktop's Device: SDL for the clipboard, xdg-open for links, zenity for the
 * pickers, and one AbsentServices object behind all the phone services. poll() drives whatever
 * finishes later, which is the openers, the dialogs and the refusals of absent services, so it has
 * to be called regularly. The device's description is made separately and passed in.
 */
#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>

#include "engine/base/crypto.h"
#include "engine/base/files.h"
#include "engine/device/absent_services.h"
#include "engine/device/child_process.h"
#include "engine/device/desktop_pickers.h"
#include "engine/device/device.h"

namespace brisolt {
namespace {

/// The opener would also run a file or take an option, which no link has any business asking for.
bool is_link(std::string_view url) {
  constexpr std::string_view schemes[] = {"https://", "http://", "mailto:", "market://", "itms-apps://"};
  return std::ranges::any_of(schemes, [url](std::string_view scheme) { return url.starts_with(scheme); });
}

/// "ru_RU" of "ru_RU.UTF-8".
std::optional<std::string> user_locale() {
  // The first usable variable wins, in the order of precedence that POSIX gives them.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string_view full = value;
    // Without a "." or "@" the search gives npos, and the whole value is kept.
    const std::string_view name = full.substr(0, full.find_first_of(".@"));
    // "C" and "POSIX" name no language, so the next variable is tried; "C.UTF-8" has been cut to
    // "C" by now and is passed over too.
    if (name != "C" && name != "POSIX") return std::string(name);
  }
  return std::nullopt;
}

class DesktopDevice final : public Device {
 public:
  explicit DesktopDevice(DeviceInfo info) : info_(std::move(info)) {}

  const DeviceInfo& info() const override { return info_; }

  std::string clipboard() const override {
    // SDL allocates this text, so SDL_free has to release it.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
  }

  void set_clipboard(std::string_view text) override {
    // SDL wants a text that ends in a zero byte, which a string_view does not promise, hence the
    // copy.
    if (SDL_SetClipboardText(std::string(text).c_str()) != 0) logging::warning("No clipboard: {}", SDL_GetError());
  }

  bool open_link(std::string_view url) override {
    auto opener =
        is_link(url) ? ChildProcess::start({"xdg-open", std::string(url)}, ChildProcess::Output::discard) : nullptr;
    if (!opener) {
      logging::warning("Cannot open the link {}", url);
      return false;
    }
    // Kept so that poll() can collect its exit status; otherwise each link opened would leave a
    // zombie process behind. Success here means that the opener started, not that a page was
    // shown.
    openers_.push_back(std::move(opener));
    return true;
  }

  Pickers& pickers() override { return pickers_; }
  Notifications& notifications() override { return absent_; }
  GoogleSignIn& google() override { return absent_; }
  SocialSignIn& social(SocialNetwork) override { return absent_; }
  Analytics& analytics() override { return absent_; }
  Ads& ads() override { return absent_; }
  Mail& mail() override { return absent_; }

  void poll() override {
    std::erase_if(openers_, [](const auto& opener) { return opener->has_ended(); });
    pickers_.poll();
    absent_.poll();
  }

 private:
  DeviceInfo info_;
  DesktopPickers pickers_;
  AbsentServices absent_;
  std::vector<std::unique_ptr<ChildProcess>> openers_;
};

}  // namespace

DeviceInfo desktop_info() {
  constexpr std::size_t id_bytes = 16;
  utsname system{};
  uname(&system);
  // The machine id stays the same from one start to the next. Where it cannot be read the host
  // name stands in, and then renaming the host changes the device's id.
  const std::string machine = files::read("/etc/machine-id").value_or(system.nodename);

  // 16 bytes of the hash make 32 hexadecimal digits. Changing the prefix or the number of bytes
  // would give every desktop a new id.
  DeviceInfo info{.id = crypto::to_hex(crypto::sha256("brisolt:" + machine).substr(0, id_bytes)),
                  .model = "Desktop",
                  .architecture = system.machine};
  // When the environment names no language, the default from DeviceInfo stays.
  info.locale = user_locale().value_or(info.locale);
  return info;
}

std::unique_ptr<Device> make_desktop_device(DeviceInfo info) {
  return std::make_unique<DesktopDevice>(std::move(info));
}

}  // namespace brisolt
