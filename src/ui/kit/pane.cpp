/*
 * Builds windows and their contents from design coordinates. The scale is set once, on the outer
 * group, so everything inside keeps design pixels. Pictures, shapes and texts pass through
 * `mirrored` on their way into the group, which is where the reading direction takes effect; texts
 * are then shrunk to the room their `Words` allow.
 */
#include "ui/kit/pane.h"

#include <algorithm>
#include <utility>

#include "core/game.h"
#include "ui/kit/mirror.h"

namespace brisolt {
namespace {

constexpr double largest_share = 0.98;  ///< Of the screen, for a window.
constexpr double close_button_side = 96;

TextStyle style_of(const Pane::Words& words) { return {.font = words.font, .size = words.size, .color = words.color}; }

}  // namespace

// Only a pointer to the game is kept, so the game must outlive the pane and every part made from
// it.
Pane::Pane(const Game& game, Handle<Group> content) : group(std::move(content)), game_(&game) {}

Pane Pane::window(const Game& game, const Handle<Group>& parent, Size size, std::optional<double> shown_width) {
  const Metrics& screen = game.metrics;
  // The tightest of three limits wins. On a screen of 1080 by 1920, a window 1000 by 1600 keeps
  // scale 1, while one 1080 wide is held to 0.98 by the screen's width. Both sides of `size` must
  // be above 0, as they divide.
  const double scale = std::min({shown_width ? *shown_width / size.width : screen._H / design_height,
                                 screen._W * largest_share / size.width, screen._H * largest_share / size.height});
  return {game, parent->add_group({.x = screen.centerX, .y = screen.centerY, .scale = scale})};
}

double Pane::full_screen_scale(const Game& game) {
  constexpr double design_width = 1080;
  // A screen of 1080 by 2400 would allow 1.25 by height, but its width holds the scale at 1.
  return std::min(game.metrics._H / design_height, game.metrics._W / design_width);
}

// The new pane's origin is mirrored here, and its own contents are mirrored again about that
// origin, so nested layouts flip as a whole.
Pane Pane::part(const Placement& placement) const { return {*game_, group->add_group(mirrored(placement))}; }

Handle<Image> Pane::image(const std::string& picture, const Placement& placement) const {
  return group->add_image(picture, mirrored(placement));
}

Handle<Rect> Pane::rect(Size size, const ShapeStyle& style, const Placement& placement) const {
  return group->add_rect(size, style, mirrored(placement));
}

Handle<ShadowedText> Pane::label(const std::string& text, const Words& words) const {
  const auto line = group->add<ShadowedText>({.text = text, .style = style_of(words)}, place_of(words));
  line->shrink_to_fit({.width = words.room});
  return line;
}

Handle<Text> Pane::ink(const std::string& text, const Words& words) const {
  const auto line = group->add_text(text, style_of(words), place_of(words));
  line->shrink_to_fit({.width = words.room});
  return line;
}

// Unlike the single lines, this is limited by height: the width is fixed by wrapping, so only a
// smaller font can make it fit. The alignment is mirrored by itself because it lies in the style,
// which `mirrored` does not touch.
Handle<Text> Pane::paragraph(const std::string& text, const Words& words, double height) const {
  TextStyle style = style_of(words);
  style.width = words.room;
  style.align = Mirror(*game_).align(words.align);
  const auto lines = group->add_text(text, style, mirrored({.x = words.x, .y = words.y}));
  lines->shrink_to_fit({.height = height});
  return lines;
}

// Makes the picture only; the caller attaches what a touch does.
Handle<Image> Pane::close_button(Point position) const {
  // It keeps its corner in either reading direction.
  return group->add_image("interface/army/close.png",
                          {.x = position.x, .y = position.y, .fit_width = close_button_side, .name = "close"});
}

// The offset changes sign and the anchor flips within its box, so x 200 with anchor 0.2 becomes x
// -200 with anchor 0.8. Mirroring a placement twice undoes it, so pass each through once.
Placement Pane::mirrored(Placement placement) const {
  const Mirror mirror(*game_);
  placement.x = mirror.offset(placement.x);
  placement.anchor = mirror.anchor(placement.anchor);
  return placement;
}

Placement Pane::place_of(const Words& words) const {
  // Anchoring the text at its aligned end pins that end to `x` whatever the length. Mirrored, a
  // left-aligned text at -200 ends at 200 and grows leftwards.
  const Point end = words.align == Align::left    ? anchor::left
                    : words.align == Align::right ? anchor::right
                                                  : anchor::center;
  return mirrored({.x = words.x, .y = words.y, .anchor = end});
}

}  // namespace brisolt
