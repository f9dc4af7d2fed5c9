#pragma once

#include <string>

#include "ui/kit/shadowed_text.h"
#include "ui/kit/window.h"

namespace brisolt {

/// The player's skin and nickname: skins are worn and bought, and the nickname changed.
class svcCustomProfile final : public Window {
 public:
  static constexpr Scene key = Scene::PROFILE_SETTINGS;
  using Window::Window;

  struct Params {
    std::string type = "SC";
    std::string mode = "edit";
    int skin = 2;                   ///< The worn one.
    Handle<ShadowedText> obj_name;  ///< The opener's nickname line, which a rename rewrites.
    Action func;                    ///< Called after the screen has closed.
  };
  void create(const Params& params);
};

}  // namespace brisolt
