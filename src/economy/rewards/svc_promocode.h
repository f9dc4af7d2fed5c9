#pragma once

#include "core/screen.h"

namespace brisolt {

/// Takes a promo code.
class svcPromocode final : public Screen {
 public:
  static constexpr Scene key = Scene::PROMOCODE;
  using Screen::Screen;

  void show();
};

}  // namespace brisolt
