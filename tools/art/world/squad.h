#pragma once

#include "art/kit/figures/beast.h"

namespace brisolt::art {

/// What an army's figure wears.
struct Livery {
  Color cloth = 0x2f6fc4;
  Color flag = 0xd23a2e;
  Color steel = 0xb9c4d2;
  Color horse = 0xf0e8da;
};

/// The figure of an army: a mounted standard-bearer among four men on foot, about 3 units across.
void add_squad(figures::Model& model, const Livery& livery, figures::Motion motion);

}  // namespace brisolt::art
