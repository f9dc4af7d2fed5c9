#pragma once

#include <map>

#include "core/component.h"
#include "engine/scene/nodes_fwd.h"
#include "world/rules/view_geometry.h"

namespace brisolt {

/// The ground of the whole world, and the tiles of a window of cells on it.
class Terrain final : public Component {
 public:
  /// `parent` is in map pixels.
  Terrain(Game& owner, const Handle<Group>& parent);

  /// Makes up to `most` of the tiles that the window lacks, from the top. Gives how many it made.
  int fill(const CellWindow& window, int most);
  void drop_outside(const CellWindow& window);

 private:
  /// Trees and peaks reach into the row above, so each row is a group and they lie in order.
  struct Row {
    Handle<Group> gr;
    std::map<int, Handle<Image>> tiles;  ///< By column.
  };

  Row& row_at(int row);
  void add_tile(int column, int row);
  std::string picture_at(int column, int row) const;

  Handle<Group> gr_;
  std::map<int, Row> SEG;
};

}  // namespace brisolt
