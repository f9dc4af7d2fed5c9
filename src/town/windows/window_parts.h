#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ui/kit/pane.h"

// The look that several of the town's windows have in common.

namespace brisolt {

/// Of "interface/guild/frame_guild.jpg".
inline constexpr Size tall_frame_size{960, 1632};
inline constexpr Point tall_frame_corner{425, -755};
inline constexpr Color frame_lettering = rgb(0xcdaa7d);
inline constexpr Color figure_yellow = rgb(0xffff5c);
inline constexpr Color shortage_red = rgb(0xff5f5f);
inline constexpr Color parchment_ink = rgb(0x3c2410);

/// Draws the tall dark frame with the name of a kind of building at its top.
void draw_tall_frame(const Game& game, const Pane& window, std::string_view kind);

/// Stands a building's picture in a square of that side. The picture's empty foot hangs out below.
Handle<Image> draw_building(const Pane& pane, const std::string& picture, Point center, double side);

std::string resource_icon(std::string_view resource);

}  // namespace brisolt
