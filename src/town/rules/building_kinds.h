#pragma once

#include <string>
#include <string_view>

namespace brisolt {

/// The names that building records carry.
namespace kinds {
inline constexpr std::string_view castle = "castle", academy = "academy", mysticalgarden = "mysticalgarden",
                                  tavern = "tavern", barracks = "barracks", stables = "stables", butts = "butts",
                                  machinefactory = "machinefactory", secretchancery = "secretchancery",
                                  hospital = "hospital", militarycenter = "militarycenter", market = "market",
                                  weaving_workshop = "weaving_workshop", foundry = "foundry",
                                  guild_of_miners = "guild_of_miners", forge = "forge", food_farm = "food_farm",
                                  cotton_farm = "cotton_farm", eventcenter = "eventcenter";
}  // namespace kinds

inline constexpr int castle_slot_number = 1;

/// The name of a type id; empty for an unknown one.
std::string_view B2ID(int type);
/// The type id of a name; 0 for an unknown one.
int B2ID(std::string_view name);

/// Trains units.
bool is_unit_building(std::string_view name);
/// Makes cloth or metal to order.
bool is_workshop(std::string_view name);
bool is_farm(std::string_view name);
/// Produces in cycles without an order: the farms and the guild of miners.
bool is_self_producing(std::string_view name);

/// The picture that stands for the kind in windows.
std::string building_picture(std::string_view name);

}  // namespace brisolt
