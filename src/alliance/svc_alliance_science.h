#pragma once

#include <string>

#include "core/screen.h"
#include "core/state/table.h"

namespace brisolt {

/// Donations to the alliance's science, and its studies, from the reply of its first request.
class svcAllianceScience final : public Screen {
 public:
  static constexpr Scene key = Scene::ALLIANCE_SCIENCE;
  using Screen::Screen;

  struct Params {
    Json reply;
    Id guild_id = 0;
    std::string guild_name;  ///< "(" tag ") " name.
    Amount guild_gold = 0;
  };
  void show(const Params& params);
};

}  // namespace brisolt
