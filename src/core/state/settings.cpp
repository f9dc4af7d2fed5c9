/*
 * Turns a JSON settings file into a `Settings` value, or throws a one-line complaint at the first
 * problem met. Loading starts from the built-in defaults, lets a strict reader walk the `fields`
 * list, refuses names that the walk did not meet, and checks ranges last. A size given as text is
 * applied separately, and its range is covered only by a later `validate`.
 */
#include "core/state/settings.h"

#include <fmt/format.h>

#include <cctype>
#include <set>
#include <stdexcept>

#include "engine/base/files.h"

namespace brisolt {
namespace {

void require(bool condition, std::string_view complaint) {
  if (!condition) throw std::runtime_error(std::string(complaint));
}

/// Unlike a reply, a settings file is written by the person who will read the complaint, so nothing is let through.
struct StrictReader {
  const Json& json;
  std::set<std::string, std::less<>> listed;

  template <typename T>
  void operator()(std::string_view name, T& value) {
    // Noted even when the file omits the name, so that after the walk `listed` holds every legal
    // name. An absent one keeps its default.
    listed.emplace(name);
    require(!json[name] || read(json[name], value), fmt::format("the setting \"{}\" has an unusable value", name));
  }
};

}  // namespace

Settings load_settings(const std::filesystem::path& file) {
  const auto content = files::read(file);
  require(content.has_value(), fmt::format("cannot read the settings file {}", file.string()));
  const Json json = Json::parse(*content);
  require(json.is_object(), fmt::format("the settings file {} is not a JSON object", file.string()));

  Settings settings;
  StrictReader reader{json, {}};
  settings.fields(reader);
  // Catches misspelt names at the top level. `installation_unwritten` is refused here too, because
  // `fields` does not list it.
  for (const auto& [name, value] : json.members()) {
    require(reader.listed.contains(name), fmt::format("there is no setting {}", json_string(name)));
  }
  validate(settings);
  return settings;
}

void validate(const Settings& settings) {
  require(is_plain_host(settings.server_list_host), "the server must be a plain host name or address");
  for (const int port : {settings.port, settings.socket_port}) {
    require(port >= 0 && port <= 65535, "a port must lie between 0 and 65535");
  }
  require(settings.DEVICE_ID.empty() || files::is_plain_name(settings.DEVICE_ID),
          "DEVICE_ID must be a plain file name");
  for (const auto* key : {&settings.credential_key, &settings.derivation_key}) {
    require(key->empty() || key->size() == 32, "a key must have 32 characters");
  }
  for (const auto* vector : {&settings.credential_vector, &settings.derivation_vector}) {
    require(vector->empty() || vector->size() == 16, "a vector must have 16 characters");
  }
  for (const double side : {settings.width, settings.height}) {
    require(side >= 240 && side <= 8192, "each side of the screen must lie between 240 and 8192");
  }
  // At the default 1080 by 1920, left and right must add up to less than 540, and top and bottom
  // to less than 960.
  const auto& [left, top, right, bottom] = settings.safe_area;
  require(std::min({left, top, right, bottom}) >= 0 && left + right < settings.width / 2 &&
              top + bottom < settings.height / 2,
          "the safe area must leave most of the screen");
}

void set_screen_size(Settings& settings, std::string_view size) {
  const auto cross = size.find('x');
  const auto width = parse_number(size.substr(0, cross));
  const auto height = cross == std::string_view::npos ? std::nullopt : parse_number(size.substr(cross + 1));
  // Thrown before either side is assigned, so a bad size leaves the settings as they were.
  require(width && height, "a size is written like 1080x1920");
  settings.width = *width;
  settings.height = *height;
}

bool is_plain_host(std::string_view host) {
  constexpr std::size_t longest_name = 253;
  // `isalnum` needs a non-negative value, hence the unsigned char. A colon or a slash fails, so
  // "host:80" is refused.
  return !host.empty() && host.size() <= longest_name &&
         std::ranges::all_of(host, [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-' || c == '_'; });
}

}  // namespace brisolt
