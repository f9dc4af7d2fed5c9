#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/nodes_fwd.h"
#include "ui/svc_sound.h"
#include "world/rules/facing.h"
#include "world/rules/object_key.h"

namespace brisolt {

/// What the drawings of one opening of the map share.
class Field {
 public:
  /// What outlives the drawing of an army, a rebel army or a caravan.
  struct ArmyNote {
    bool is_battle = false;       ///< It has fought since it was last drawn.
    std::optional<Facing> march;  ///< Its latest.
  };

  Field(Game& owner, const Handle<Group>& parent);

  const Handle<Group>& layer(ObjectLayer which) const { return layers_[static_cast<std::size_t>(which)]; }

  /// Whether it has just come out of a battle. True only once for each.
  bool take_battle_mark(Id army);
  /// Once there are too many notes, drops those of armies that the push shows neither on their own nor in a battle.
  /// Until then they stay, so that a siege still has its attacker when the view comes back to it.
  void forget_absent_armies(const std::set<ObjectKey>& carried);

  /// False while the town covers the map.
  bool is_in_sight() const;
  /// Silent while the map is out of sight.
  void play(const std::string& sound, Channel channel) const;

  Game& game;
  std::map<Id, ArmyNote> army_list;
  Handle<> selection_ring;  ///< Under the selected army.

 private:
  std::vector<Handle<Group>> layers_;
};

}  // namespace brisolt
