#include "server/state/world.h"

namespace brisolt::server {

Player* World::find_account(std::string Account::*field, std::string_view value) {
  if (value.empty()) return nullptr;
  if (field == &Account::did) {
    if (by_did_of != players.size()) {
      by_did.clear();
      for (const auto& [id, player] : players) {
        if (!player.account.did.empty()) by_did.emplace(player.account.did, id);
      }
      by_did_of = players.size();
    }
    const auto found = by_did.find(value);
    const Player* player = found == by_did.end() ? nullptr : std::as_const(players).get(found->second);
    if (player && player->account.did == value) return players.get(found->second);
  }
  for (const auto& [id, player] : players) {
    if (player.account.*field == value) return players.get(id);
  }
  return nullptr;
}

std::vector<FieldArmy*> World::armies_of(Id player) {
  std::vector<FieldArmy*> found;
  for (const auto& [id, army] : armies) {
    if (army.owner == player) found.push_back(armies.get(id));
  }
  return found;
}

FieldArmy* World::own_army(Id player, Id army) {
  const FieldArmy* found = std::as_const(armies).get(army);
  return found && found->owner == player ? armies.get(army) : nullptr;
}

std::vector<FieldArmy*> World::armies_at(Id target, ArmyState state) {
  std::vector<FieldArmy*> found;
  for (const auto& [id, army] : armies) {
    if (army.target == target && army.state == state) found.push_back(armies.get(id));
  }
  return found;
}

const Alliance& World::alliance_of(Id player) const {
  static const Alliance none;
  const Player* member = players.get(player);
  const Alliance* alliance = member ? alliances.get(member->profile.alliance) : nullptr;
  return alliance ? *alliance : none;
}

}  // namespace brisolt::server
