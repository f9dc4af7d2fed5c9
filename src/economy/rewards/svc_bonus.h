#pragma once

#include "core/screen.h"

namespace brisolt {

/// The list of the running bonuses.
class svcBonus final : public Screen {
 public:
  static constexpr Scene key = Scene::BONUS;
  using Screen::Screen;

  void create();
};

}  // namespace brisolt
