#pragma once

#include "core/state/reference.h"

namespace brisolt::server {

/// The eleven tables that every client loads: the balance of the game.
const Reference& reference_tables();

// The parts that it is put together from.
void add_building_tables(Reference& reference);
void add_unit_table(Reference& reference);
void add_goods_tables(Reference& reference);
void add_reward_tables(Reference& reference);

/// The key of the metal or the cloth that things of that level are made of.
std::string material(std::string_view family, int level);

}  // namespace brisolt::server
