#pragma once

#include <optional>
#include <string_view>

#include "core/state/record.h"

namespace brisolt {

/// Whose photo this is. The server names each "<user id>_<anything>".
std::optional<Id> owner_of_photo(std::string_view name);

/// Whether a name from the server may be used for a file in the documents folder: it is one plain name, and cannot be
/// that of a file which the game keeps there for itself.
bool is_photo_name(std::string_view name, std::string_view device_id);

}  // namespace brisolt
