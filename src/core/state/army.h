#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/state/army_state.h"
#include "core/state/table.h"
#include "core/state/world_state.h"

namespace brisolt {

/// One of the player's armies. It is filled from several messages, each through `merge`.
struct Army {
  Id id = 0;
  Id owner = 0;
  Point position;  ///< Map units.
  std::optional<CellPos> seg_pos;
  std::optional<ArmyState> state;
  std::optional<Seconds> time;       ///< Left of the march or the collection.
  std::optional<double> total_load;  ///< Percent.
  std::optional<Amount> total_wounded;
  std::optional<Amount> power;
  std::optional<std::string> alias;  ///< The alliance tag.
  UnitCounts chunk;
  UnitCounts wounded;
  Resources backPack;
  std::optional<Amount> freeBackPack;  ///< What more it can carry, by weight.
  std::optional<double> speed;
  std::optional<int> formation;
  std::optional<Amount> count;
  std::optional<bool> inCity;
  UnknownFields unknown;

  void fields(auto& field) {
    field("id", id);
    field("owner", owner);
    field("position", position);
    field("seg_pos", seg_pos);
    field("state", state);
    field("time", time);
    field("total_load", total_load);
    field("total_wounded", total_wounded);
    field("power", power);
    field("alias", alias);
    field("chunk", chunk);
    field("wounded", wounded);
    field("backPack", backPack);
    field("freeBackPack", freeBackPack);
    field("speed", speed);
    field("formation", formation);
    field("count", count);
    field("inCity", inCity);
  }
};

inline constexpr int max_armies = 3;

/// The player's armies, in the order of the connect message. A look-up gives null for an army that is not there.
struct Armies {
  std::vector<Army> list;
  int select = 1;  ///< The position of the selected army, from 1.

  const Army* at_position(int position) const;
  const Army* selected() const { return at_position(select); }
  const Army* find(Id id) const;
  Army* at_position(int position) { return const_cast<Army*>(std::as_const(*this).at_position(position)); }
  Army* selected() { return at_position(select); }
  Army* find(Id id) { return const_cast<Army*>(std::as_const(*this).find(id)); }

  void fields(auto& field) {
    field("list", list);
    field("select", select);
  }
};

}  // namespace brisolt
