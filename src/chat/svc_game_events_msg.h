#pragma once

#include "core/protocol/reply.h"
#include "core/screen.h"

namespace brisolt {

/// The system mails that pay out tournament rewards and tell of achievements.
class svcGameEventsMsg final : public Screen {
 public:
  static constexpr Scene key = Scene::GAME_EVENTS_MSG;
  using Screen::Screen;

  struct Params {
    Reply response;  ///< To `get_mails`, whole.
  };
  void show(const Params& params);
};

}  // namespace brisolt
