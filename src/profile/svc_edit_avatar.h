#pragma once

#include "core/screen.h"

namespace brisolt {

/// Crops "avatarOriginal.jpg" of the documents folder into "avatar.jpg".
class svcEditAvatar final : public Screen {
 public:
  static constexpr Scene key = Scene::EDIT_AVATAR;
  using Screen::Screen;

  struct Params {
    Action success;  ///< The file is written.
    Action failed;   ///< The player closed the editor.
  };
  void show(const Params& params);
};

}  // namespace brisolt
