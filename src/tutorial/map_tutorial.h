#pragma once

#include <optional>
#include <string>

#include "core/component.h"
#include "core/scene.h"
#include "engine/base/geometry.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

/// The tutorial's chapters on the world map, after the town's: three fights and the item they win, the army's screen
/// and its way home, and the way back to the town. They have no screen of their own: a step is drawn over whatever
/// screen it talks about, and nothing else is locked.
class MapTutorial final : public Component {
 public:
  explicit MapTutorial(Game& owner);

  /// Runs the step that is due, if any: after every opening and closing of a screen, and after what moves a chapter.
  void check_events();
  /// Forgets every wait: for a logout.
  void clear();

  /// One step: its words at the top unless they are to go below, and a ring that runs `event` unless there is none.
  struct Step {
    std::string title = "N/A";
    bool no_hide_dialog = false;
    std::optional<Point> target;  ///< On the screen; none for words alone.
    Action event;
    bool words_below = false;         ///< For a window whose header holds what the player needs.
    std::optional<double> words_top;  ///< On the screen, where words at the top begin; below the top panel if none.
  };

 private:
  void step_30(int digit);
  void step_31(int digit);
  void step_32(int digit);

  void show_step(const Step& step);
  /// Words that a touch anywhere passes, once `delay` has gone by and while `screen` is still on top. With
  /// `passes_on`, the touch also reaches what lies under the words, which ask for a touch there.
  void text_step(const std::string& title, Scene screen, Action advance, Millis delay = 3000, bool passes_on = false);
  /// After half a second, while no step is up: once, however often the chapters look in the meantime.
  void later(int step, Action draw, bool while_none_is_up = true);
  void hide_overlay();
  /// Writes the digit, then looks at once for what follows.
  void advance(int position, int digit, bool push);
  std::optional<Scene> top() const;
  bool on_top(Scene screen) const { return top() == screen; }
  std::string text(int number) const;
  double ring_scale() const;
  /// The ring's drawn side on the screen.
  double ring_side() const;

  void ask_for_opponents(Action then);
  void open_items();
  void ring_the_way_back();
  void offer_promo_code();

  Scope waits_;          ///< The step's wait.
  Scope catcher_scope_;  ///< The arming of its catcher.
  Scope offer_;          ///< The promo code's offer, which outlives the step.
  /// The step, as its position and digit, whose wait runs, and the one that is drawn.
  int waiting_for_ = 0;
  int drawn_ = 0;
  Handle<Sprite> back_ring_;
};

}  // namespace brisolt
