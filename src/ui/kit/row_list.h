#pragma once

#include "engine/scene/nodes_fwd.h"

namespace brisolt {

/// Stacks rows down a scroll view, and keeps its scroll size in step.
class RowList {
 public:
  RowList() = default;
  /// `gap` lies between the rows, and above the first and below the last.
  explicit RowList(Handle<ScrollView> view, double gap = 0) : view_(std::move(view)), gap_(gap), bottom_(gap) {}

  /// An empty group with its origin at the centre of the new row.
  Handle<Group> add_row(double height);
  void clear();

 private:
  Handle<ScrollView> view_;
  double gap_ = 0;
  double bottom_ = 0;
};

}  // namespace brisolt
