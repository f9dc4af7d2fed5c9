#pragma once

#include <optional>
#include <string>

#include "core/protocol/reply.h"
#include "core/screen.h"
#include "core/state/record.h"

namespace brisolt {

/// One private dialog.
class svcPrivateChat final : public Screen {
 public:
  static constexpr Scene key = Scene::PRIVATE_CHAT;
  using Screen::Screen;

  struct Params {
    int skin = 1;
    std::optional<std::string> alias;  ///< The partner's alliance tag.
    std::string nickname;
    Id ido = 0;                    ///< The partner.
    std::optional<Reply> dialogs;  ///< The dialog as the opener fetched it.
  };
  void show(const Params& params);

  /// Whether it shows the dialog with that player.
  bool CompareID(Id partner) const;
  /// Fetches the dialog and adds what is new.
  void UpdateMsgFromServer();
};

}  // namespace brisolt
