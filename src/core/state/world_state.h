#pragma once

#include <optional>
#include <string>

#include "core/state/table.h"

namespace brisolt {

/// A cell of the map, as the files and the server write it.
struct CellPos {
  int x = 0;  ///< Column.
  int y = 0;  ///< Row.

  friend bool operator==(CellPos, CellPos) = default;

  void fields(auto& field) {
    field("x", x);
    field("y", y);
  }
};

struct MyCastle {
  Id id = 0;
  Id owner = 0;
  int state = 0;
  std::string name;
  int level = 0;
  Id alliance = 0;
  double x = 0;  ///< Map units.
  double y = 0;

  Point position() const { return {x, y}; }

  void fields(auto& field) {
    field("id", id);
    field("owner", owner);
    field("state", state);
    field("name", name);
    field("level", level);
    field("alliance", alliance);
    field("x", x);
    field("y", y);
  }
};

struct WorldState {
  Point pos{51120, 59040};
  double zoom = 0;          ///< 0 until one is chosen.
  std::optional<double> x;  ///< Where the view stands, in map units.
  std::optional<double> y;
  std::optional<MyCastle> my_castle;  ///< Known from the connect message on.
  UnknownFields unknown;

  void fields(auto& field) {
    field("pos", pos);
    field("zoom", zoom);
    field("x", x);
    field("y", y);
    field("my_castle", my_castle);
  }
};

/// The settings of the overview map.
struct OverviewState {
  double zoom = 1;
  bool show_mine = true;
  bool show_fort = true;
  UnknownFields unknown;

  void fields(auto& field) {
    field("zoom", zoom);
    field("show_mine", show_mine);
    field("show_fort", show_fort);
  }
};

/// A bookmark, in map units.
struct Marker {
  int label = 0;  ///< Its tab, 1 to 3.
  double x = 0;
  double y = 0;

  void fields(auto& field) {
    field("label", label);
    field("x", x);
    field("y", y);
  }
};

/// By name.
using Markers = Table<std::string, Marker>;

}  // namespace brisolt
