#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/state/table.h"
#include "core/state/world_state.h"

namespace brisolt::server {

/// The cells of the map in the order of their centres' distance from a point, nearest first, ties in the order of rows
/// and then columns. Made a window at a time as far as it is read.
class NearestCells {
 public:
  explicit NearestCells(Point origin);

  Point origin() const { return origin_; }
  /// Null past the last cell of the map.
  const CellPos* at(std::size_t rank);
  /// The rank of the first cell at least that far from the origin, or a rank that has not been made yet.
  std::size_t first_at_least(double distance) const;

 private:
  void widen();

  Point origin_;
  CellPos middle_;
  int columns_ = 0;  ///< Of the window on each side of the middle; rows are three times as many.
  bool whole_map_ = false;
  std::vector<CellPos> cells_;     ///< Of the window, in order.
  std::vector<double> distances_;  ///< Of the cells, in the same order.
  std::size_t trusted_ = 0;        ///< The cells of the window that no cell outside it can come before.
};

/// Where the castles and the sites that keep their place stand, by square of the map, so that what stands near a point
/// is found at the same cost in a world of any size. It is derived: made from the players and the sites when it is
/// first read after a load, and kept in step by whatever places, moves or removes a castle or a site.
class Occupancy {
 public:
  bool is_built() const { return built_; }
  /// Forgets all, so that the next reading makes it again.
  void clear();
  void mark_built() { built_ = true; }

  /// Places it, or moves it there.
  void place_castle(Id player, Point at);
  /// A site that roams is kept nowhere: pass false for it.
  void place_site(Id site, Point at, bool stays = true);
  void remove_site(Id site);

  bool has_castle_within(Point centre, double room) const;
  bool has_site_at(Point point) const;

  /// The nearest cells to the origin, with the rank before which none has been free since it was last asked. Cells
  /// that a move or a removal may have freed put the rank back to them. Kept for a few origins.
  struct Search {
    NearestCells cells;
    std::size_t none_free_before = 0;
  };
  Search& search_from(Point origin);

 private:
  using Square = std::int64_t;
  struct Spot {
    Id id = 0;
    Point at;
  };
  struct Places {
    std::unordered_map<Id, Point> of;
    std::unordered_map<Square, std::vector<Spot>> by_square;

    void put(Id id, Point at);
    /// What stood there, if anything.
    std::optional<Point> take(Id id);
  };

  static Square square_of(Point point);
  static Square square_at(std::int64_t column, std::int64_t row);
  void note_freed(Point at, double reach);

  bool built_ = false;
  Places castles_, sites_;
  std::vector<Search> searches_;
};

}  // namespace brisolt::server
