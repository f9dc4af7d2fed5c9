#pragma once

#include <string_view>

namespace brisolt {

struct Config;
struct Reference;

/// Whether the player has already done what the special task asks: a building that stands, a level reached, an
/// alliance joined, a piece of jewellery owned. False for a task that cannot be told from the state.
bool is_already_done(std::string_view id, const Config& config, const Reference& reference);

}  // namespace brisolt
