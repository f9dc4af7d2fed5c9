/*
 * Turns building types into names and back through one ordered table, and sorts names into groups
 * by comparing them with the header's constants. Nothing here keeps state, and a name outside a
 * group just gives false.
 */
#include "town/rules/building_kinds.h"

#include <algorithm>
#include <array>

namespace brisolt {
namespace {

using namespace kinds;

/// From type 1 on. The event centre has two types.
constexpr std::array names{castle,         academy,   mysticalgarden,   tavern,         barracks,
                           stables,        butts,     machinefactory,   secretchancery, hospital,
                           militarycenter, market,    weaving_workshop, foundry,        guild_of_miners,
                           forge,          food_farm, cotton_farm,      eventcenter,    eventcenter};

}  // namespace

std::string_view B2ID(int type) { return type >= 1 && type <= std::ssize(names) ? names[type - 1] : ""; }

// The search stops at the first match. "eventcenter" fills places 19 and 20, so its name gives 19,
// and type 20 turned into a name and back comes out as 19.
int B2ID(std::string_view name) {
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? 0 : static_cast<int>(found - names.begin()) + 1;
}

bool is_unit_building(std::string_view name) {
  return name == barracks || name == stables || name == butts || name == machinefactory;
}

bool is_workshop(std::string_view name) { return name == weaving_workshop || name == foundry; }

bool is_farm(std::string_view name) { return name == food_farm || name == cotton_farm; }

bool is_self_producing(std::string_view name) { return is_farm(name) || name == guild_of_miners; }

std::string building_picture(std::string_view name) { return "town/builds/" + std::string(name) + "_1.png"; }

}  // namespace brisolt
