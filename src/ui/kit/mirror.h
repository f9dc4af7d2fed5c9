#pragma once

#include <string>

#include "engine/scene/text.h"

namespace brisolt {

class Game;

/// Lays out for the reading direction: write the layout for left to right, and pass its values through here.
class Mirror {
 public:
  explicit Mirror(const Game& game);

  /// An offset from a centre line.
  double offset(double dx) const { return right_to_left_ ? -dx : dx; }
  /// A position inside a box that begins at 0.
  double x(double x, double box_width) const { return right_to_left_ ? box_width - x : x; }
  Point anchor(Point anchor) const { return {x(anchor.x, 1), anchor.y}; }
  Align align(Align align) const;
  /// Keeps a text that opens and closes in left-to-right letters, such as "(OAK) Elowen", in its written order when it
  /// holds Persian letters too. A figure alone needs none: the text layer shows it as written.
  std::string figure(const std::string& text) const { return right_to_left_ ? "\u200e" + text + "\u200e" : text; }

 private:
  bool right_to_left_;
};

}  // namespace brisolt
