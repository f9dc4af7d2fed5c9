#include "account/rules/avatar_names.h"

#include <charconv>
#include <string>

#include "engine/base/files.h"

namespace brisolt {

std::optional<Id> owner_of_photo(std::string_view name) {
  const std::size_t end = name.find('_');
  if (end == std::string_view::npos) return std::nullopt;
  Id id = 0;
  const auto [stop, error] = std::from_chars(name.data(), name.data() + end, id);
  return error == std::errc() && stop == name.data() + end ? std::optional(id) : std::nullopt;
}

bool is_photo_name(std::string_view name, std::string_view device_id) {
  // Of the game's own files, only those named after the device can begin with a number.
  const bool is_local_file = name.starts_with(device_id) && name.find(".dat") != std::string_view::npos;
  return files::is_plain_name(name) && owner_of_photo(name) && !is_local_file;
}

}  // namespace brisolt
