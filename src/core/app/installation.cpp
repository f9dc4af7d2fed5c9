/*
 * Completes the settings in place, keeping each value that is already set. The data folder is
 * settled first, because the device id and the password, if either is missing, come from a file
 * inside it that is read or made on the spot.
 */
#include "core/app/installation.h"

#include <stdexcept>

#include "core/state/settings.h"
#include "engine/base/crypto.h"
#include "engine/base/files.h"
#include "engine/device/device.h"

namespace brisolt {
namespace {

struct Installation {
  std::string DEVICE_ID;
  std::string DEFAULT_PASSWORD;

  // These names are the keys in the saved file, so renaming one would leave existing files
  // unreadable.
  void fields(auto& field) {
    field("DEVICE_ID", DEVICE_ID);
    field("DEFAULT_PASSWORD", DEFAULT_PASSWORD);
  }
};

Installation load_or_make(const std::filesystem::path& file) {
  if (std::error_code error; std::filesystem::exists(file, error)) {
    const auto kept = read_as<Installation>(Json::parse(files::read(file).value_or("")));
    if (kept && files::is_plain_name(kept->DEVICE_ID) && !kept->DEFAULT_PASSWORD.empty()) return *kept;
    // A damaged file is not replaced, as a new password could not open what the old one wrote.
    throw std::runtime_error("cannot read " + file.string());
  }
  // 16 bytes give 32 hex digits; 15 bytes give 20 base64 characters without padding, cut to 18.
  const Installation made{crypto::to_hex(crypto::random_bytes(16)),
                          crypto::to_base64(crypto::random_bytes(15)).substr(0, 18)};
  if (!files::replace(file, to_json(made))) throw std::runtime_error("cannot write " + file.string());
  return made;
}

}  // namespace

void complete_settings(Settings& settings, const DeviceInfo& device) {
  if (settings.locale.empty()) settings.locale = device.locale;
  if (settings.data_dir.empty()) settings.data_dir = files::data_folder("brisolt");
  std::error_code error;
  std::filesystem::create_directories(settings.data_dir, error);
  if (!settings.DEVICE_ID.empty() && !settings.DEFAULT_PASSWORD.empty()) return;

  const Installation own = load_or_make(std::filesystem::path(settings.data_dir) / "installation.json");
  if (settings.DEVICE_ID.empty()) settings.DEVICE_ID = own.DEVICE_ID;
  if (settings.DEFAULT_PASSWORD.empty()) settings.DEFAULT_PASSWORD = own.DEFAULT_PASSWORD;
}

}  // namespace brisolt
