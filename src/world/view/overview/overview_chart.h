#pragma once

#include <functional>
#include <string>

#include "core/component.h"
#include "core/state/world_state.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

struct TextStyle;

/// The alliances that hold the big mines, in the order of `ar_mining`.
struct MineHolders {
  Rows<std::string> flags;
  Rows<std::string> alias;

  void fields(auto& field) {
    field("flags", flags);
    field("alias", alias);
  }
};

/// The overview picture and the markers on it. Each refresh draws its markers if they are not there yet, and gives them
/// their size on the screen whatever the zoom.
class OverviewChart final : public Component {
 public:
  /// The picture's top-left corner goes to the origin of `layer`, whose scale is the zoom.
  OverviewChart(Game& owner, const Handle<Group>& layer, std::function<void(CellPos)> on_site_tap);

  Size size() const;
  Point get_pos(CellPos cell) const;

  bool has_player() const;
  void refresh_player(CellPos cell);
  void refresh_forts();
  void refresh_mine();
  void refresh_mine_allians(const MineHolders& holders);

 private:
  /// A group in screen units, around the cell's place.
  Handle<Group> add_marker(const Handle<Group>& markers, CellPos cell) const;
  Handle<Group> add_site(const Handle<Group>& markers, CellPos cell, const std::string& picture, std::string name);
  void add_holder(CellPos cell, const std::string& flag, const std::string& alias);
  void add_label(const Handle<Group>& marker, const std::string& text, const TextStyle& style, Point place) const;
  void settle(const Handle<Group>& markers, bool visible) const;

  Handle<Group> layer_;
  std::function<void(CellPos)> on_site_tap_;
  double side_;  ///< Of a fort's or a mine's marker.
  struct {
    Handle<Image> main;
    Handle<Group> fort, mine, holders, player;
  } MAP;
};

}  // namespace brisolt
