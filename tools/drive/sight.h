#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt::drive {

/// What a node is known by: the text it shows, its picture, or its name.
enum class Label { text, picture, name };

struct Seen {
  Handle<> node;
  std::string label;
  Bounds bounds;  ///< Of the part that the screen and the scroll views leave.

  std::string line() const;
};

/// The nodes with such a label that can be seen, back to front. What lies wholly behind a solid rectangle or a JPEG
/// cannot; what lies under a veil can. A text's shadow is not listed apart from it.
std::vector<Seen> look(const Stage& stage, Label kind);

/// The frontmost node with exactly that label; failing that, the frontmost text that contains it or picture that ends
/// with it.
std::optional<Seen> spot(const Stage& stage, Label kind, std::string_view label);

/// The same, but a list is scrolled first if it holds a better match than any in sight.
std::optional<Seen> seek(const Stage& stage, Label kind, std::string_view label);

}  // namespace brisolt::drive
