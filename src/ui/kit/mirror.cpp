/*
 * Reads the direction once, at construction, then swaps left and right alignment for right-to-left
 * reading; centred text stays centred.
 */
#include "ui/kit/mirror.h"

#include "core/game.h"

namespace brisolt {

Mirror::Mirror(const Game& game) : right_to_left_(game.right_to_left()) {}

Align Mirror::align(Align align) const {
  if (!right_to_left_ || align == Align::center) return align;
  return align == Align::left ? Align::right : Align::left;
}

}  // namespace brisolt
