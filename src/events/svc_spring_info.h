#pragma once

#include "core/screen.h"

namespace brisolt {

/// The spring event, where flowers are traded for goods.
class svcSpringInfo final : public Screen {
 public:
  static constexpr Scene key = Scene::SPRING_INFO;
  using Screen::Screen;

  void show();
};

}  // namespace brisolt
