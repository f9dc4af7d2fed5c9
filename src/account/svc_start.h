/*
 * Declares a final screen under Scene::START that adds show() to Screen.
 */
#pragma once

#include <string>

#include "core/screen.h"

namespace brisolt {

class svcStart final : public Screen {
 public:
  static constexpr Scene key = Scene::START;
  using Screen::Screen;

  void show();
};

}  // namespace brisolt
