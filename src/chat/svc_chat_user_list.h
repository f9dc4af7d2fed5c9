#pragma once

#include "core/screen.h"
#include "core/state/json.h"

namespace brisolt {

/// The players who are online.
class svcChatUserList final : public Screen {
 public:
  static constexpr Scene key = Scene::CHAT_USER_LIST;
  using Screen::Screen;

  struct Params {
    Json users;
    Json position;
  };
  void show(const Params& params);
};

}  // namespace brisolt
