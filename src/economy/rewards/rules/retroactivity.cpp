/*
 * Answers from the current state alone whether the deed of a special task is already done. The id
 * itself carries the question: a fixed name, a building to build, or a building and the level to
 * reach. The first rule that recognises the id decides, and an id that none recognises gives
 * false. Nothing is changed here; the caller turns a true answer into progress.
 */
#include "economy/rewards/rules/retroactivity.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "core/state/config.h"
#include "core/state/reference.h"

namespace brisolt {
namespace {

struct Upgrade {
  std::string_view prefix;
  std::string_view building;
};

// No prefix begins another one, so at most one row fits an id. The second name is the one in the
// state, which may differ: "upgrade_siege_" asks about "machinefactory".
constexpr std::array upgrades{
    Upgrade{"upgrade_castle_", "castle"},
    Upgrade{"upgrade_barracks_", "barracks"},
    Upgrade{"upgrade_butts_", "butts"},
    Upgrade{"upgrade_siege_", "machinefactory"},
    Upgrade{"upgrade_military_", "militarycenter"},
    Upgrade{"upgrade_weaving_", "weaving_workshop"},
    Upgrade{"upgrade_foundry_", "foundry"},
    Upgrade{"upgrade_guild_", "guild_of_miners"},
    Upgrade{"upgrade_cotton_farm_", "cotton_farm"},
    Upgrade{"upgrade_food_farm_", "food_farm"},
    Upgrade{"upgrade_hospital_", "hospital"},
};

constexpr std::array builds{"hospital", "cotton_farm", "foundry", "weaving_workshop", "butts", "stables"};

struct Jewel {
  std::string_view id;
  std::array<int, 2> slots;
  std::string_view name_part;
};

// Where one slot is enough, it is written twice to fill the pair.
constexpr std::array jewels{Jewel{"craft_ring_1", {3, 4}, "equip_3"}, Jewel{"craft_amulet_1", {2, 2}, "equip_2"},
                            Jewel{"craft_crown_1", {1, 1}, "equip_1"}};

int count_named(const Config& config, std::string_view name) {
  return static_cast<int>(
      std::ranges::count_if(config.buildings, [&](const auto& entry) { return entry.second.name == name; }));
}

bool has_level(const Config& config, std::string_view name, int level) {
  return std::ranges::any_of(
      config.buildings, [&](const auto& entry) { return entry.second.name == name && entry.second.level >= level; });
}

bool owns_jewel(const Jewel& jewel, const Config& config, const Reference& reference) {
  for (const int slot : jewel.slots) {
    const ThingId* worn = config.things.slots.get(slot);
    // Whatever is worn in the slot counts, without a look at its name; the list below is searched
    // by name.
    if (worn && *worn != 0) return true;
  }
  return std::ranges::any_of(config.things.list, [&](const auto& entry) {
    const ThingRow* row = reference.things.get(entry.first);
    return row && row->name.find(jewel.name_part) != std::string::npos;
  });
}

}  // namespace

bool is_already_done(std::string_view id, const Config& config, const Reference& reference) {
  if (id == "build_food_farm") return count_named(config, "food_farm") >= 2;  // The tutorial gives the first.
  for (const std::string_view building : builds) {
    // The first test guards the second: `substr(6)` throws on an id shorter than 6 characters.
    if (id.substr(0, 6) == "build_" && id.substr(6) == building) return count_named(config, building) > 0;
  }
  for (const Upgrade& upgrade : upgrades) {
    if (!id.starts_with(upgrade.prefix)) continue;
    const std::string_view digits = id.substr(upgrade.prefix.size());
    int level = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    // The whole rest must be a number: "upgrade_castle_5" asks for level 5 or more, while
    // "upgrade_castle_5b" and a bare "upgrade_castle_" give false.
    return error == std::errc() && end == digits.data() + digits.size() && has_level(config, upgrade.building, level);
  }
  if (id == "join_alliance") return config.user_info.profile.alliance > 0;
  if (id == "vip_2") return config.vip_info.lvl >= 2;
  for (const Jewel& jewel : jewels) {
    if (id == jewel.id) return owns_jewel(jewel, config, reference);
  }
  return false;
}

}  // namespace brisolt
