#pragma once

#include <string>

#include "core/component.h"
#include "engine/scene/nodes_fwd.h"
#include "panels/bottom/task_hints.h"

namespace brisolt {

/// Names the player's first open special task, or tells that rewards wait. Its icon opens the tasks window.
class TaskLine final : public Component {
 public:
  TaskLine(Game& owner, svcDownPanel& panel);

  /// Puts the icon's centre at this height.
  void set_y(double y);
  /// The line itself, which may be hidden.
  Handle<Group> group() const { return line_; }
  double icon_size() const { return _H * 0.05; }

  void refresh_active_task();
  void check_event_anim();
  /// The open chat panel lies over the line, which then steps aside until the panel folds.
  void set_covered(bool covered);

  TaskHints hints;

 private:
  void add_icon();
  void write(const std::string& text, bool titled);
  void show_if_wanted();

  svcDownPanel& panel_;
  Handle<Group> line_;
  Handle<Image> substrate_;
  Handle<Text> text_;
  bool wanted_ = false;  ///< There is a task or a reward to tell of.
  bool covered_ = false;
};

}  // namespace brisolt
