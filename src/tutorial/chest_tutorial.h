#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/component.h"
#include "engine/base/geometry.h"

namespace brisolt {

/// The tutorial's chapter on opening a chest: from the items button, through the items screen, to the first dead end
/// of the lock and the way back from it.
class ChestTutorial final : public Component {
 public:
  using Component::Component;

  /// Runs the step that is due, if any.
  void check_events();
  /// Forgets the chapter's waits and its step, for a logout: a fade cut short there leaves no step marked as acting.
  void clear();

  /// One step: words, the hole in the darkness, the ring and the pointer.
  struct Step {
    std::string title = "N/A";
    bool up = true;  ///< Where the words stand.
    Point target;    ///< On the screen: what the pointer points at.
    double rotation = 0;
    bool arrow_down = false;  ///< The pointer below what it points at.
    Point fire;               ///< On the screen: the ring.
    Point capture;            ///< From the screen's centre: the hole.
    std::optional<double> xScale;
    std::optional<double> yScale;
    int next = 0;                 ///< The digit that the step's action writes.
    std::function<void()> event;  ///< What the action does besides.
  };

 private:
  void step_10(int digit);
  void show_step(const Step& step);
  /// Locks the chest screen's board, its back button and the back key until the step ends. A step's waits and locks
  /// belong to `scope`, which each new step begins afresh.
  void check_work();

  bool acting_ = false;  ///< From a step's action until its overlay has gone.
  bool shown_ = false;   ///< While the overlay shows a step of this chapter.
};

}  // namespace brisolt
