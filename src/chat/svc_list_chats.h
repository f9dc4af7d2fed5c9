#pragma once

#include "core/screen.h"

namespace brisolt {

/// The list of private dialogs.
class svcListChats final : public Screen {
 public:
  static constexpr Scene key = Scene::LIST_CHATS;
  using Screen::Screen;

  /// Rebuilds the list from `prm_dialogs`.
  void UpdateListChats();
};

}  // namespace brisolt
