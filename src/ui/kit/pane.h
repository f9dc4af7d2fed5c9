#pragma once

#include <optional>
#include <string>

#include "engine/scene/group.h"
#include "ui/kit/shadowed_text.h"

namespace brisolt {

class Game;

/// A group that is laid out once, in the pixels of a screen of 1080 by 1920 and for reading from left to right.
/// Positions count from its centre. It mirrors them for the other reading direction, and keeps texts in their room.
class Pane {
 public:
  static constexpr double design_height = 1920;

  struct Words {
    double x = 0;
    double y = 0;
    double size = 36;
    Color color = white;
    double room = 0;              ///< The width to which a longer text shrinks; 0 for any.
    Align align = Align::center;  ///< Which end of the text lies at `x`.
    std::string font;
  };

  Pane() = default;
  Pane(const Game& game, Handle<Group> content);

  /// A window of that size in the middle of the screen, scaled with the screen's height or else to `shown_width`, and
  /// never larger than the screen.
  static Pane window(const Game& game, const Handle<Group>& parent, Size size, std::optional<double> shown_width = {});

  /// The scale of a full-screen layout: the screen's height over the design's, unless the screen is narrower.
  static double full_screen_scale(const Game& game);

  /// A pane inside this one.
  Pane part(const Placement& placement = {}) const;
  Handle<Image> image(const std::string& picture, const Placement& placement = {}) const;
  Handle<Rect> rect(Size size, const ShapeStyle& style, const Placement& placement = {}) const;
  /// One line with a black shadow, for dark ground.
  Handle<ShadowedText> label(const std::string& text, const Words& words) const;
  /// One line without a shadow, for light ground.
  Handle<Text> ink(const std::string& text, const Words& words) const;
  /// Wrapped at `room` and shrunk to `height`, with the middle of that box at the position.
  Handle<Text> paragraph(const std::string& text, const Words& words, double height) const;
  /// The round close button.
  Handle<Image> close_button(Point position) const;

  /// For what is added to `group` directly.
  Placement mirrored(Placement placement) const;

  Handle<Group> group;

 private:
  Placement place_of(const Words& words) const;

  const Game* game_ = nullptr;
};

}  // namespace brisolt
