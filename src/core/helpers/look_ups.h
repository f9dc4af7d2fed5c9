#pragma once

#include <optional>
#include <string>

#include "core/state/table.h"

namespace brisolt {

class Texts;

/// How something is shown to the player.
struct Appearance {
  std::string image;  ///< Below the image root.
  std::string name;
};

/// These give nothing for an id that the game does not know.
std::optional<Appearance> search_item(const Texts& texts, ItemId id);
std::optional<Appearance> search_unit(const Texts& texts, UnitId id);

}  // namespace brisolt
