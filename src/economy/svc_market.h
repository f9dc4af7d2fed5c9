#pragma once

#include <string>

#include "core/screen.h"

namespace brisolt {

/// Buying and selling resources for gold.
class svcMarket final : public Screen {
 public:
  static constexpr Scene key = Scene::MARKET;
  using Screen::Screen;

  /// Fetches the prices behind the loading overlay and opens the market; with a resource key, on buying that.
  void start_service(const std::string& res_buy = {});
};

}  // namespace brisolt
