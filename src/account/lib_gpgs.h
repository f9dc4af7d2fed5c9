#pragma once

#include "core/component.h"
#include "engine/device/services.h"

namespace brisolt {

/// The device's Google sign-in. The simulator has one fixed account, and asks nothing.
class libGPGS final : public Component {
 public:
  using Component::Component;

  /// `event` never runs if the player is logged out first.
  void login(const GoogleSignIn::OnAccount& event);
  /// Does nothing unless the player signed in with Google.
  void logout(const Action& event = {});

  GoogleSignIn& GSI() const;
};

}  // namespace brisolt
