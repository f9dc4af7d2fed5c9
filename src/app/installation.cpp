#include "app/installation.h"

#include <optional>
#include <regex>
#include <stdexcept>

#include "core/state/settings.h"
#include "engine/base/crypto.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/device/device.h"

namespace brisolt {
namespace {

constexpr std::string_view player_file_ending = ".dat";

struct Installation {
  std::string DEVICE_ID;
  std::string DEFAULT_PASSWORD;

  void fields(auto& field) {
    field("DEVICE_ID", DEVICE_ID);
    field("DEFAULT_PASSWORD", DEFAULT_PASSWORD);
  }
};

bool is_device_id(std::string_view id) { return !id.empty() && files::is_plain_name(id); }

/// A field of a file that no longer parses, cut short or scribbled over: as long as its own text is whole, it is found.
std::string salvage(const std::string& text, const std::string& name) {
  const std::regex field("\"" + name + "\"\\s*:\\s*\"([^\"\\\\]*)\"");
  std::smatch found;
  return std::regex_search(text, found, field) ? found[1].str() : std::string();
}

/// The id that the player's files already bear, the newest when there are several: a new one would orphan them.
std::string id_of_player_files(const std::filesystem::path& folder) {
  std::string newest;
  std::filesystem::file_time_type newest_time;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (!name.ends_with(player_file_ending)) continue;
    std::string_view id = name;
    id.remove_suffix(player_file_ending.size());
    for (const std::string_view suffix : {"_ref", "_opt"}) {
      if (id.ends_with(suffix)) id.remove_suffix(suffix.size());
    }
    const auto time = entry.last_write_time(error);
    if (is_device_id(id) && (newest.empty() || time > newest_time)) {
      newest = id;
      newest_time = time;
    }
  }
  return newest;
}

/// `password` is the settings', which the file's gives way to when it is set. `unwritten` tells of a file that could
/// not be written, which is then left as it was.
Installation load_or_make(const std::filesystem::path& file, const std::string& password, bool& unwritten) {
  std::error_code error;
  const bool existed = std::filesystem::exists(file, error);
  const std::string text = existed ? files::read(file).value_or("") : std::string();
  const auto whole = read_as<Installation>(Json::parse(text));
  if (whole && is_device_id(whole->DEVICE_ID) && !whole->DEFAULT_PASSWORD.empty()) return *whole;

  Installation own = whole.value_or(Installation{salvage(text, "DEVICE_ID"), salvage(text, "DEFAULT_PASSWORD")});
  if (!is_device_id(own.DEVICE_ID)) own.DEVICE_ID = id_of_player_files(file.parent_path());
  // A new id orphans nothing that cannot be found again by its name; a new password would leave every file unreadable.
  const bool password_known = !own.DEFAULT_PASSWORD.empty() || !password.empty();
  if (!is_device_id(own.DEVICE_ID)) own.DEVICE_ID = crypto::to_hex(crypto::random_bytes(16));
  if (own.DEFAULT_PASSWORD.empty()) own.DEFAULT_PASSWORD = crypto::to_base64(crypto::random_bytes(15)).substr(0, 18);
  if (existed) logging::warning("{} was damaged, and is mended from what is left of it", file.string());

  if (files::replace(file, to_json(own))) return own;
  unwritten = true;
  if (password_known) {
    logging::warning("cannot write {}; it is left as it was, and the game goes on with what it read", file.string());
    return own;
  }
  throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

void complete_settings(Settings& settings, const DeviceInfo& device) {
  if (settings.locale.empty()) settings.locale = device.locale;
  if (settings.data_dir.empty()) settings.data_dir = files::data_folder("brisolt");
  std::error_code error;
  std::filesystem::create_directories(settings.data_dir, error);
  if (!settings.DEVICE_ID.empty() && !settings.DEFAULT_PASSWORD.empty()) return;

  const Installation own = load_or_make(std::filesystem::path(settings.data_dir) / "installation.json",
                                        settings.DEFAULT_PASSWORD, settings.installation_unwritten);
  if (settings.DEVICE_ID.empty()) settings.DEVICE_ID = own.DEVICE_ID;
  if (settings.DEFAULT_PASSWORD.empty()) settings.DEFAULT_PASSWORD = own.DEFAULT_PASSWORD;
}

}  // namespace brisolt
