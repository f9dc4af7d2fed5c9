#pragma once

#include <array>
#include <functional>

#include "alliance/rules/flag_choice.h"
#include "ui/kit/pane.h"

namespace brisolt {

class Game;

/// The flag's preview and five rows of arrows that step through its canvas, colours, emblem and zoom, and a button
/// that draws one at random. The flag editor screen and the creation form each carry one.
class FlagEditor {
 public:
  enum class Host { constructor, creation };

  /// Drawn into `pane`, its rows from `rows_top` down; `changed` runs after every step and draw.
  FlagEditor(Game& game, const Pane& pane, Host host, const FlagCode& start, std::function<void()> changed);

  const FlagCode& code() const { return choice_.code; }

 private:
  void draw_row(FlagPart part, double y);
  void step(FlagPart part, int direction);
  void shuffle();
  void refresh();

  Game& game_;
  Pane pane_;
  Host host_;
  FlagChoice choice_;
  std::function<void()> changed_;
  Handle<Group> preview_;
  std::array<Handle<ShadowedText>, 5> names_;
  std::array<Handle<Rect>, 5> bars_;
};

}  // namespace brisolt
