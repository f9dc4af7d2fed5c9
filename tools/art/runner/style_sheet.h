#pragma once

#include "art/runner/family.h"

namespace brisolt::art {

/// Four mock screens put together from the real pictures, for judging whether they belong to one game.
Canvas paint_style_sheet(const std::vector<Job>& jobs);

}  // namespace brisolt::art
