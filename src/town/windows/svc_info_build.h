#pragma once

#include <string>
#include "core/screen.h"
#include "core/state/record.h"

namespace brisolt {

/// What a kind of building does, costs and yields.
class svcInfoBuild final : public Screen {
 public:
  static constexpr Scene key = Scene::INFO_BUILD;
  struct Params {
    std::string name;
    int type = 0;
    int level = 0;  ///< One above the level whose figures are shown.
    Id id = 0;      ///< 0 for a building that is not built yet.
  };
  using Screen::Screen;

  void show(const Params& params);
};

}  // namespace brisolt
