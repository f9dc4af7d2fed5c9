/*
 * Looks up a scene's spelling by its numeric value; one outside the list throws.
 */
#include "core/scene.h"

#include <array>

namespace brisolt {

std::string_view name_of(Scene key) {
#define BRISOLT_NAME(key) #key,
  static constexpr std::array names{BRISOLT_SCENES(BRISOLT_NAME)};
#undef BRISOLT_NAME
  return names.at(static_cast<std::size_t>(key));
}

}  // namespace brisolt
