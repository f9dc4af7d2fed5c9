#pragma once

#include <cstddef>
#include <functional>
#include <map>

#include "engine/scene/nodes_fwd.h"
#include "engine/time/timer.h"

namespace brisolt {

/// Rows of one height down a scroll view, of which only those in view, and a row either side, are drawn: for lists
/// long enough that drawing every row would cost.
class LazyRows {
 public:
  /// Draws row `index` into its group, whose origin is the row's centre.
  using Draw = std::function<void(const Handle<Group>& row, std::size_t index)>;

  LazyRows(Handle<ScrollView> view, double pitch, std::size_t count, Draw draw);
  // Its view calls back into it every frame.
  LazyRows(const LazyRows&) = delete;
  LazyRows& operator=(const LazyRows&) = delete;
  ~LazyRows();

  /// Draws every row in view anew, as after a change of what they show.
  void redraw();

 private:
  void follow();

  Handle<ScrollView> view_;
  double pitch_ = 0;
  std::size_t count_ = 0;
  Draw draw_;
  std::map<std::size_t, Handle<Group>> drawn_;
  Timer watch_;
};

}  // namespace brisolt
