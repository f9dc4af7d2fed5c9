#pragma once

#include <string>

#include "core/component.h"
#include "engine/base/lifetime.h"
#include "engine/scene/handle.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

enum class ChatRoom;

/// The chat folded up above the bottom panel: the room's letter on a round button and the newest line beside it, or,
/// while the panel is open, the button that folds it.
class ChatStrip final : public Component {
 public:
  ChatStrip(Game& owner, const Handle<Group>& parent, ChatRoom room, Action on_tap);

  /// Shows a line; `msg` is base64.
  void setText(const std::string& nick, const std::string& msg);
  void set_room(ChatRoom room);
  /// The folded view, or the button that folds the open panel.
  void show_folded(bool folded);

  Handle<Group> group() const { return group_; }
  /// The folded view.
  Handle<Group> view() const { return view_off_; }

 private:
  Handle<Group> group_, view_off_;
  Handle<Image> view_on_, bar_;
  Handle<Text> txt_on_btn_, nick_, message_, measure_;
  double button_size_ = 0;
};

}  // namespace brisolt
