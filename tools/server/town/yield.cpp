/*
 * Works out what a player can collect: what a farm or guild has gathered since its timeActive, and
 * the random content of a chest. harvest limits the time by the building's stores, then multiplies
 * a farm's hourly rate or hands a guild to guild_harvest, which adds the shares of the big mines
 * and draws for gems. Player and building stay unchanged, so crediting the goods and starting a
 * new cycle is up to the caller.
 */
#include "server/town/yield.h"

#include <algorithm>

#include "core/helpers/whole_numbers.h"
#include "server/town/town.h"
#include "town/rules/building_kinds.h"
#include "town/rules/production.h"

namespace brisolt::server {
namespace {

// Compared with the site kinds that held_mines returns, so the numbering must stay the same as
// theirs.
enum MineKind { wood_mine = 1, ore_mine = 2, gold_mine = 3 };

Resources guild_harvest(Realm& realm, const Player& player, const Building& guild, double hours) {
  const Config config = config_of(player);
  const double rate = guild_rate(player.buildings, realm.reference, guild.id);
  const GuildOutput output = guild_output_per_hour(config, guild.speed, workers_on_wood(guild), rate);
  const std::vector<int> mines = held_mines(realm.world, player);
  // Two ore mines give 2 * 10 / 100.0 = 0.2, so ore is multiplied by 1.2. Gold has no base output
  // and stays 0 without a gold mine.
  const auto share = [&](MineKind kind) { return std::ranges::count(mines, kind) * big_mine_percent / 100.0; };

  Resources gains{{"wood", to_whole(output.wood * hours * (1 + share(wood_mine)))},
                  {"ore_1", to_whole(output.ore * hours * (1 + share(ore_mine)))},
                  {"gold", to_whole(guild.speed * const_prod * rate * hours * share(gold_mine))}};

  // The chances are those of an hour's work, so that collecting often gains nothing.
  const UpgradeRow& level = *realm.reference.upgrade(guild.name, guild.level);
  for (const auto& [gem, chance] : {std::pair{"stone_green", level.chance_green},
                                    {"stone_blue", level.chance_blue},
                                    {"stone_red", level.chance_red}}) {
    gains[gem] = to_whole(gem_chance(config, chance, rate) * hours + realm.random.real());
  }
  std::erase_if(gains, [](const auto& gain) { return gain.second == 0; });
  return gains;
}

}  // namespace

// Gives one entry for each mine, duplicates included, because guild_harvest counts them.
std::vector<int> held_mines(const World& world, const Player& player) {
  std::vector<int> mines;
  for (const auto& [id, site] : world.sites) {
    const Player* holder = site.type == SiteType::big_mine ? world.players.get(site.holder) : nullptr;
    if (holder && holder->is_ally_of(player)) mines.push_back(site.kind);
  }
  return mines;
}

Resources harvest(Realm& realm, const Player& player, const Building& building) {
  // The test for speed also guards the division below.
  if (!is_self_producing(building.name) || building.speed <= 0) return {};
  const auto elapsed = static_cast<double>(std::max<Seconds>(realm.now_seconds() - building.timeActive, 0));
  // With a capacity of 600 and a speed of 2 the stores are full after 300 seconds, so 1000 elapsed
  // seconds still count as 300.
  const double hours = std::min(elapsed, building.capacity / building.speed) / const_prod;
  if (!is_farm(building.name)) return guild_harvest(realm, player, building, hours);

  const Amount per_hour = farm_output_per_hour(config_of(player), building.name, building.speed);
  return {{std::string(crop_of(building.name)), to_whole(per_hour * hours)}};
}

Resources garden_gift(Realm& realm, const Player& player) {
  static constexpr const char* goods[] = {"wood", "food", "cotton", "ore_1"};
  const Amount level = player.castle_level();
  // At castle level 4 a draw of 20 gives 4 * 10 * 20 = 800 gold. Gold is not among the goods to
  // pick from, so the two keys cannot collide.
  return {{"gold", level * 10 * realm.random.between(15, 25)},
          {realm.random.pick(goods), level * 10 * realm.random.between(30, 50)},
          {"ruby", realm.random.between(2, 6)}};
}

}  // namespace brisolt::server
