/*
 * Picks a building's table by name, its view by state and level, and its growth picture by time.
 */
#include "town/rules/building_drawing.h"

#include "town/rules/level_override.h"

namespace brisolt {

const GrowthPicture* Automation::growth_picture(double elapsed) const {
  const double procent = elapsed / time * 100;
  const GrowthPicture* chosen = nullptr;
  for (const GrowthPicture& picture : images) {
    // The last match wins, hence the ascending order: 30 of 120 seconds is 25, which passes 0 and
    // 25 but not 50.
    if (picture.procent <= procent) chosen = &picture;
  }
  return chosen;
}

const StateView* BuildingDrawing::view(BuildingState state, int level) const {
  const auto found = views.find(state);
  return found == views.end() ? nullptr : &at_level(found->second, level);
}

const BuildingDrawing* find_building_drawing(std::string_view name) {
  const auto found = db_builds().find(name);
  return found == db_builds().end() ? nullptr : &found->second;
}

}  // namespace brisolt
