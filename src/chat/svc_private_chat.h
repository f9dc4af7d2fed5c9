#pragma once

#include "core/screen.h"
#include "core/state/record.h"

namespace brisolt {

/// One private dialog.
class svcPrivateChat final : public Screen {
 public:
  static constexpr Scene key = Scene::PRIVATE_CHAT;
  using Screen::Screen;

  /// Whether it shows the dialog with that player.
  bool CompareID(Id partner) const;
  /// Fetches the dialog and adds what is new.
  void UpdateMsgFromServer();
};

}  // namespace brisolt
