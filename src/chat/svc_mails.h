#pragma once

#include "core/screen.h"

namespace brisolt {

/// The hub that leads to dialogs, rewards and reports.
class svcMails final : public Screen {
 public:
  static constexpr Scene key = Scene::MAILS;
  using Screen::Screen;

  void show();
  /// Redraws the counters.
  void refresh();
};

}  // namespace brisolt
