#pragma once

#include <string>
#include <vector>

#include "core/state/battle_report.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

class Game;
class Scope;

/// The small windows that a report's badges open over its list: each holds a copy of what it shows, so that a list
/// drawn again meanwhile changes nothing in it. They lie in the list's group and go with it.
class ReportPopups {
 public:
  /// Into the list's group, with the list's opening as the owner of their fades.
  ReportPopups(Game& game, Scope& scope, Handle<Group> parent)
      : game_(game), scope_(scope), parent_(std::move(parent)) {}

  /// The wounded or the fallen, by unit.
  void units(const std::string& caption, const UnitCounts& units) const;
  /// The wounded of a raid, by the player's army that took them home.
  void armies(const std::string& caption, const Table<Id, Amount>& counts) const;
  void resources(const Resources& resources) const;
  /// One of each item.
  void items(const std::vector<ItemId>& items) const;
  void thing(ThingId thing) const;
  /// Everybody who took part in a raid, with the experience and the piece of equipment that each gained. One at a
  /// time.
  void raid(const BattleResult& result) const;

 private:
  struct Row {
    std::string picture;  ///< Empty for none.
    std::string name;
    std::string count;
  };
  void open(const std::string& caption, const std::vector<Row>& rows) const;

  Game& game_;
  Scope& scope_;
  Handle<Group> parent_;
};

}  // namespace brisolt
