#pragma once

#include <optional>

#include "world/rules/map_object.h"

namespace brisolt {

/// A record of the wire with its short keys spelt out. Other keys, and whatever is nested, stay as they are.
Json spell_out_keys(const Json& record);

/// Nothing for a record that cannot be drawn: one of an unknown type or mine kind, or without a position.
std::optional<MapObject> decode_map_object(const Json& record);

/// How far from the view's centre objects are drawn: a screen length taken as map pixels, whatever the zoom.
constexpr double visible_radius(double screen_width, bool is_tablet) { return screen_width * (is_tablet ? 0.6 : 1.5); }

}  // namespace brisolt
