#pragma once

#include <string>

#include "core/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

/// A room's tab in the chat panel, with its badge of unread lines.
class ChatTab final : public Component {
 public:
  ChatTab(Game& owner, const Handle<Group>& parent, const std::string& caption, Point position, double width);

  /// The count up to `highest`, "9+" above it; the badge hides at 0.
  void setIndicatorValue(int count, int highest = 8);
  void on();
  void off();
  Handle<Group> group() const { return group_; }

 private:
  Handle<Group> group_;
  Handle<Image> on_, off_, badge_;
  Handle<Text> caption_, count_;
};

}  // namespace brisolt
