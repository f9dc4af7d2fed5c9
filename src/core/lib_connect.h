#pragma once

#include "core/component.h"
#include "core/protocol/reply.h"

namespace brisolt {

/// Fills the castle and the armies from the server's answer to the connect command.
class libConnect final : public Component {
 public:
  using Component::Component;

  /// False, and nothing changes, when the message names no castle.
  bool connection_enable(const Reply& message);

 private:
  void fetch_army_details(const Reply& message);
};

}  // namespace brisolt
