/*
 * Builds one table from three groups on first use; later calls share it unchanged, so pointers
 * from `find_animation` stay valid until the program exits.
 */
#include "data/animations/animations.h"

namespace brisolt {

const AnimationTable& animations() {
  static const AnimationTable table = [] {
    AnimationTable all;
    add_interface_animations(all);
    add_town_animations(all);
    add_world_animations(all);
    return all;
  }();
  return table;
}

const Animation* find_animation(std::string_view key) {
  const auto found = animations().find(key);
  return found == animations().end() ? nullptr : &found->second;
}

}  // namespace brisolt
