#pragma once

#include "art/kit/figures/model.h"

namespace brisolt::art::figures {

struct SiegeEngine {
  Color timber = palette::wood;
  Color fittings = palette::iron;
  Color cloth = palette::thatch;  ///< Of its roof, its shields and its pennant.
};

/// Each stands on four wheels over the origin, and strikes ahead.
void add_ram(Model& model, const SiegeEngine& engine);
void add_catapult(Model& model, const SiegeEngine& engine);
void add_siege_tower(Model& model, const SiegeEngine& engine);

}  // namespace brisolt::art::figures
