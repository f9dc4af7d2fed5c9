/*
 * Hands the owning game to the Component base, nothing more.
 */
#include "core/app/lib_navigation.h"

namespace brisolt {

libNavigation::libNavigation(Game& owner) : Component(owner) {}

}  // namespace brisolt
