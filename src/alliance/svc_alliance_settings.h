#pragma once

#include <memory>

#include "alliance/rules/alliance_card.h"
#include "core/screen.h"

namespace brisolt {

/// The alliance's treasury, tax, recruiting and log, for its leaders.
class svcAllianceSettings final : public Screen {
 public:
  static constexpr Scene key = Scene::ALLIANCE_SETTINGS;
  using Screen::Screen;

  /// The card's own record, into which the changes are written.
  using Params = std::shared_ptr<AllianceCard>;
  void create(const Params& card);
};

}  // namespace brisolt
