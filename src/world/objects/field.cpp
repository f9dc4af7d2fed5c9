/*
 * Holds what the drawings share: the layers they stand in, the notes on armies and the sound of
 * the map. The notes outlive the drawings and are thinned out only when they grow too many.
 */
#include "world/objects/field.h"

#include <array>
#include <utility>

#include "core/game.h"
#include "core/lib_scenes.h"
#include "engine/scene/group.h"

namespace brisolt {
namespace {

constexpr std::size_t most_army_notes = 1024;

/// By `ObjectLayer`, bottom to top, so that what stands on the map can be told apart by its layer.
constexpr std::array layer_names{
    "MINI_MINES", "TOWER_BIG_MINES", "BIG_MINES", "FORTS",      "ANCIENT_RUIN", "LAIRS",  "CASTLE",
    "MOBS",       "BATTLE",          "CARAVANS",  "NPC_ARMIES", "ARMY",         "EFFECTS"};
// `layer` uses the enum value as an index without a check, so a layer added without a name must
// fail here and not at run time.
static_assert(layer_names.size() == static_cast<std::size_t>(ObjectLayer::EFFECTS) + 1);

}  // namespace

Field::Field(Game& owner, const Handle<Group>& parent) : game(owner) {
  for (const char* name : layer_names) layers_.push_back(parent->add_group({.name = name}));
}

bool Field::take_battle_mark(Id army) {
  const auto note = army_list.find(army);
  // An army without a note gives false, and the lookup does not create one.
  return note != army_list.end() && std::exchange(note->second.is_battle, false);
}

void Field::forget_absent_armies(const std::set<ObjectKey>& carried) {
  if (army_list.size() <= most_army_notes) return;
  std::set<Id> present;
  for (const ObjectKey& key : carried) {
    if (key.can_move()) present.insert(key.id);
    // A battle's key names both sides, and neither fighter need be on the map by itself, so both
    // notes are kept.
    if (key.layer == ObjectLayer::BATTLE) present.insert({key.id, key.opponent});
  }
  std::erase_if(army_list, [&present](const auto& note) { return !present.contains(note.first); });
}

bool Field::is_in_sight() const { return !game.SCENES.is_showed(Scene::TOWN); }

void Field::play(const std::string& sound, Channel channel) const {
  if (is_in_sight()) game.sound.play({.file = sound, .channel = channel});
}

}  // namespace brisolt
