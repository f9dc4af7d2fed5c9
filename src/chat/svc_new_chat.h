#pragma once

#include "core/component.h"
#include "engine/base/geometry.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

enum class ChatRoom;

/// The main and the alliance chat: a strip with the last message, which opens into a panel.
class svcNewChat final : public Component {
 public:
  using Component::Component;

  /// Builds the strip, for the caller to place.
  Handle<Group> createInterface(const Handle<Group>& parent);
  /// Builds the panel and starts to poll.
  void create();
  /// Opens the panel, or collapses it to the strip.
  void visible(bool open);
  void crutch_on_off(bool open) { visible(open); }
  /// Tears it all down. Harmless when it is not up.
  void hide();
  bool showed() const;

  void clear(ChatRoom room);
  /// Makes the room the current one.
  void callback_button(ChatRoom room);

  /// The panel, and its size.
  Handle<Group> GR;
  Size papams;
};

}  // namespace brisolt
