#pragma once

#include <string>

#include "core/screen.h"

namespace brisolt {

class svcPrehistory final : public Screen {
 public:
  static constexpr Scene key = Scene::PREHISTORY;
  using Screen::Screen;

  void show();
};

}  // namespace brisolt
