#include "server/state/occupancy.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "server/world/terrain.h"
#include "world/rules/area.h"
#include "world/rules/world_grid.h"

namespace brisolt::server {
namespace {

/// About as wide as the room that a castle keeps around itself, so that a look around a point reads a few squares.
constexpr double square_side = 400;
constexpr std::size_t searches_kept = 8;

}  // namespace

NearestCells::NearestCells(Point origin) : origin_(origin), middle_(cell_of(origin)) {}

void NearestCells::widen() {
  columns_ = columns_ == 0 ? 2 : columns_ * 2;
  const int rows = 3 * columns_;
  cells_.clear();
  for (int y = std::max(middle_.y - rows, 1); y <= std::min(middle_.y + rows, WorldGrid::height); ++y) {
    for (int x = std::max(middle_.x - columns_, 1); x <= std::min(middle_.x + columns_, WorldGrid::width); ++x) {
      cells_.push_back({x, y});
    }
  }
  const auto key = [&](CellPos cell) { return std::tuple(distance(centre_of(cell), origin_), cell.y, cell.x); };
  std::ranges::sort(cells_, {}, key);
  distances_.clear();
  for (const CellPos cell : cells_) distances_.push_back(distance(centre_of(cell), origin_));
  whole_map_ = middle_.x - columns_ <= 1 && middle_.x + columns_ >= WorldGrid::width && middle_.y - rows <= 1 &&
               middle_.y + rows >= WorldGrid::height;
  if (whole_map_) {
    trusted_ = cells_.size();
    return;
  }
  // A cell outside lies a column further off, less half a cell for the rows that are set off by half, or a row further.
  const double off_centre = distance(origin_, centre_of(middle_));
  const double beyond = std::min((columns_ + 0.5) * Area::width, (rows + 1) * Area::height / 2.0) - off_centre;
  trusted_ = static_cast<std::size_t>(std::ranges::lower_bound(distances_, beyond) - distances_.begin());
}

const CellPos* NearestCells::at(std::size_t rank) {
  while (rank >= trusted_ && !whole_map_) widen();
  return rank < cells_.size() ? &cells_[rank] : nullptr;
}

std::size_t NearestCells::first_at_least(double distance) const {
  return static_cast<std::size_t>(std::ranges::lower_bound(distances_, distance) - distances_.begin());
}

Occupancy::Square Occupancy::square_of(Point point) {
  return square_at(static_cast<std::int64_t>(std::floor(point.x / square_side)),
                   static_cast<std::int64_t>(std::floor(point.y / square_side)));
}

Occupancy::Square Occupancy::square_at(std::int64_t column, std::int64_t row) {
  return static_cast<Square>((static_cast<std::uint64_t>(row) << 32) ^
                             (static_cast<std::uint64_t>(column) & 0xffff'ffff));
}

void Occupancy::Places::put(Id id, Point at) {
  take(id);
  of[id] = at;
  by_square[square_of(at)].push_back({id, at});
}

std::optional<Point> Occupancy::Places::take(Id id) {
  const auto found = of.find(id);
  if (found == of.end()) return {};
  const Point at = found->second;
  of.erase(found);
  const auto square = by_square.find(square_of(at));
  std::erase_if(square->second, [&](const Spot& spot) { return spot.id == id; });
  if (square->second.empty()) by_square.erase(square);
  return at;
}

void Occupancy::clear() {
  built_ = false;
  castles_ = {};
  sites_ = {};
  searches_.clear();
}

void Occupancy::note_freed(Point at, double reach) {
  for (Search& search : searches_) {
    const double near = distance(at, search.cells.origin()) - reach - 1;
    search.none_free_before = std::min(search.none_free_before, search.cells.first_at_least(near));
  }
}

void Occupancy::place_castle(Id player, Point at) {
  if (!built_) return;
  const auto was = castles_.take(player);
  castles_.put(player, at);
  // A castle keeps the cells around it; a little more than a cell covers that room.
  if (was && *was != at) note_freed(*was, Area::width);
}

void Occupancy::place_site(Id site, Point at, bool stays) {
  if (!built_) return;
  const auto was = sites_.take(site);
  if (stays) sites_.put(site, at);
  if (was && (!stays || *was != at)) note_freed(*was, 0);
}

void Occupancy::remove_site(Id site) {
  if (!built_) return;
  if (const auto was = sites_.take(site)) note_freed(*was, 0);
}

bool Occupancy::has_castle_within(Point centre, double room) const {
  const auto first_column = static_cast<std::int64_t>(std::floor((centre.x - room) / square_side));
  const auto last_column = static_cast<std::int64_t>(std::floor((centre.x + room) / square_side));
  const auto first_row = static_cast<std::int64_t>(std::floor((centre.y - room) / square_side));
  const auto last_row = static_cast<std::int64_t>(std::floor((centre.y + room) / square_side));
  for (std::int64_t row = first_row; row <= last_row; ++row) {
    for (std::int64_t column = first_column; column <= last_column; ++column) {
      const auto found = castles_.by_square.find(square_at(column, row));
      if (found == castles_.by_square.end()) continue;
      for (const Spot& spot : found->second) {
        if (distance(spot.at, centre) < room) return true;
      }
    }
  }
  return false;
}

bool Occupancy::has_site_at(Point point) const {
  const auto found = sites_.by_square.find(square_of(point));
  return found != sites_.by_square.end() &&
         std::ranges::any_of(found->second, [&](const Spot& spot) { return spot.at == point; });
}

Occupancy::Search& Occupancy::search_from(Point origin) {
  const auto found = std::ranges::find(searches_, origin, [](const Search& search) { return search.cells.origin(); });
  if (found != searches_.end()) return *found;
  if (searches_.size() >= searches_kept) searches_.erase(searches_.begin());
  return searches_.emplace_back(Search{NearestCells(origin)});
}

}  // namespace brisolt::server
