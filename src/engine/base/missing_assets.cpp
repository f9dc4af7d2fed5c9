/*
 * Cuts and cleans each missing asset's line, then logs it if the set did not hold it yet.
 */
#include "engine/base/missing_assets.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/utf8.h"

namespace brisolt {

void MissingAssets::report(std::string_view kind, std::string_view name) {
  // Once the list is full, further names are neither kept nor logged until clear().
  if (lines_.size() >= max_lines) return;

  std::string line = fmt::format("{} {}", kind, utf8::substring(name, 0, max_name_length));
  std::ranges::replace_if(
      line,
      [](char byte) {
        // Bytes of multi-byte characters are 0x80 or more, so testing single bytes cannot damage
        // them.
        return utf8::has_control({&byte, 1});
      },
      '?');
  if (lines_.insert(line).second) logging::warning("Missing {}", line);
}

}  // namespace brisolt
