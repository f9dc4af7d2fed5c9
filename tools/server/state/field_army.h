#pragma once

#include <optional>

#include "core/state/army_state.h"
#include "core/state/table.h"

namespace brisolt::server {

/// The state of an army that stands or marches under another one. The client reads it as idle.
inline constexpr auto in_group = static_cast<ArmyState>(41);

/// An army as the server knows it.
struct FieldArmy {
  Id id = 0;
  Id owner = 0;
  UnitCounts chunk;
  UnitCounts wounded;
  Resources backPack;
  int formation = 1;

  ArmyState state = ArmyState::DEFENSE;
  Point from;  ///< Equal to `to` unless it marches.
  Point to;
  Millis began = 0;
  Millis until = 0;  ///< When the present activity ends; 0 when it lasts until the next order.
  Id target = 0;     ///< The site, army or castle that the activity is about.
  Id foe = 0;        ///< The army that it has engaged.

  std::optional<Point> post;  ///< Where a bot keeps it standing.

  void fields(auto& field) {
    field("id", id);
    field("owner", owner);
    field("chunk", chunk);
    field("wounded", wounded);
    field("backPack", backPack);
    field("formation", formation);
    field("state", state);
    field("from", from);
    field("to", to);
    field("began", began);
    field("until", until);
    field("target", target);
    field("foe", foe);
    field("post", post);
  }
};

}  // namespace brisolt::server
