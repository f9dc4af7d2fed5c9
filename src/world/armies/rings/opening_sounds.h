#pragma once

#include <string>

namespace brisolt {

class Random;

/// What is heard as the ring opens on a monster or a mine of that kind; empty for a silent one.
std::string mob_ring_sound(int kind, Random& random);
std::string mine_ring_sound(int kind, Random& random);

}  // namespace brisolt
