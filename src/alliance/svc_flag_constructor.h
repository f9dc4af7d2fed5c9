#pragma once

#include <memory>

#include "alliance/rules/alliance_card.h"
#include "core/screen.h"

namespace brisolt {

/// Composes an alliance's flag, and pays for the change; it opens the card again from its record when it closes.
class svcFlagConstructor final : public Screen {
 public:
  static constexpr Scene key = Scene::FLAG_CONSTRUCTOR;
  using Screen::Screen;

  using Params = std::shared_ptr<AllianceCard>;
  void create(const Params& card);
};

}  // namespace brisolt
