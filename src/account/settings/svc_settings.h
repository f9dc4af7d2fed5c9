#pragma once

#include <string>

#include "core/screen.h"

namespace brisolt {

class svcSettings final : public Screen {
 public:
  static constexpr Scene key = Scene::SETTINGS;
  struct {
    Handle<ScrollView> scroll;
  } GUI;
  using Screen::Screen;

  void create();
};

}  // namespace brisolt
