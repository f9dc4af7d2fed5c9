#pragma once

#include <string>

#include "core/component.h"
#include "core/state/record.h"
#include "engine/base/color.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

/// What the mail button wears: the counts of unread messages and of waiting rewards, and the mark of a new report.
class MailMarks final : public Component {
 public:
  MailMarks(Game& owner, const Handle<Group>& parent, Point button);

  void show_unread(Amount count);
  void show_rewards(Amount count);
  void show_attention(bool attention);

 private:
  struct Counter {
    Handle<Group> group;
    Handle<Text> number;
  };

  Counter add_counter(const Handle<Group>& parent, Point at, const std::string& picture, Color color) const;

  Handle<Image> atten_;
  Counter unread_;
  Counter rewards_;
};

}  // namespace brisolt
