#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "core/state/record.h"

namespace brisolt {

/// What a deployment decides: one JSON file that the client and the local server both read.
struct Settings {
  std::string server_list_host = "127.0.0.1";
  int port = 1503;
  int socket_port = 1501;

  // Secrets. None has a built-in value, and none is ever logged.
  std::string device_token;      ///< Stands for the client until a player has signed in.
  std::string DEFAULT_PASSWORD;  ///< Of the three local files.
  std::string credential_key;    ///< Keys have 32 characters, vectors 16.
  std::string credential_vector;
  std::string derivation_key;
  std::string derivation_vector;
  std::string google_client_id;
  std::string vk_app_id;    ///< The game at the second social network.
  std::string ads_app_key;  ///< The game at the advertising service: 48 hexadecimal digits.
  std::string analytics_app_token;
  std::map<std::string, std::string> analytics_events;  ///< Event name to token.

  std::map<std::string, std::string> links;  ///< The store page and the communities, by name.

  // The device.
  std::string platform_name = "Linux";
  std::string PLATFORM_NAME = "linux";
  std::string ENVIRONMENT = "device";
  std::string DEVICE_ID;
  std::string FAKE_MAIL = "player@example.com";  ///< The Google account in the "simulator" environment.
  std::string locale;
  double width = 1080;
  double height = 1920;
  struct Insets {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    void fields(auto& field) {
      field("left", left);
      field("top", top);
      field("right", right);
      field("bottom", bottom);
    }
  } safe_area;
  std::string data_dir;

  bool new_year_decor = false;
  bool winter = false;
  bool spring_decor = false;
  bool is_show_fps = false;
  bool IS_PRINT_REQUEST = false;
  bool IS_LAZY_LOAD = false;
  bool PERSIAN_SIMULATION = false;

  // For developers. A player's build leaves them off.
  bool is_debug = false;           ///< The registration form shows the developers' list of screens.
  bool debug_log = false;          ///< The developers' console is on the screen from the start.
  bool show_numeric_slot = false;  ///< The town writes each slot's number on it.
  bool show_click_area = false;    ///< The town shows its buildings' tap zones.

  /// Found at the start, and never read from the file: the installation's file could not be written, so the data
  /// folder takes no file.
  bool installation_unwritten = false;

  void fields(auto& field) {
    field("server_list_host", server_list_host);
    field("port", port);
    field("socket_port", socket_port);
    field("device_token", device_token);
    field("DEFAULT_PASSWORD", DEFAULT_PASSWORD);
    field("credential_key", credential_key);
    field("credential_vector", credential_vector);
    field("derivation_key", derivation_key);
    field("derivation_vector", derivation_vector);
    field("google_client_id", google_client_id);
    field("vk_app_id", vk_app_id);
    field("ads_app_key", ads_app_key);
    field("analytics_app_token", analytics_app_token);
    field("analytics_events", analytics_events);
    field("links", links);
    field("platform_name", platform_name);
    field("PLATFORM_NAME", PLATFORM_NAME);
    field("ENVIRONMENT", ENVIRONMENT);
    field("DEVICE_ID", DEVICE_ID);
    field("FAKE_MAIL", FAKE_MAIL);
    field("locale", locale);
    field("width", width);
    field("height", height);
    field("safe_area", safe_area);
    field("data_dir", data_dir);
    field("new_year_decor", new_year_decor);
    field("winter", winter);
    field("spring_decor", spring_decor);
    field("is_show_fps", is_show_fps);
    field("IS_PRINT_REQUEST", IS_PRINT_REQUEST);
    field("IS_LAZY_LOAD", IS_LAZY_LOAD);
    field("PERSIAN_SIMULATION", PERSIAN_SIMULATION);
    field("is_debug", is_debug);
    field("debug_log", debug_log);
    field("show_numeric_slot", show_numeric_slot);
    field("show_click_area", show_click_area);
  }
};

/// These throw `std::runtime_error` with one line for the user, which never holds a setting's value.
Settings load_settings(const std::filesystem::path& file);
void validate(const Settings& settings);
/// From a text such as "1080x1920".
void set_screen_size(Settings& settings, std::string_view size);

/// A host name or an address, and nothing that could make more of a URL than that.
bool is_plain_host(std::string_view host);

}  // namespace brisolt
