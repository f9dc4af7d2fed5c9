#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "core/component.h"
#include "engine/input/events.h"
#include "engine/scene/nodes_fwd.h"
#include "engine/time/timer.h"
#include "engine/time/tween.h"
#include "world/rules/lib_world.h"
#include "world/rules/older_field.h"

namespace brisolt {

/// The older map screen: the world at one scale, dragged by a finger over a field of tiles around the cell that it
/// stands on (`pos` of `CONFIG`), with the coordinates bar and its go-to dialog, the compass, the bonuses and the
/// bookmarks buttons, a wind sound and a music rotation. The game never opens it.
///
/// It meets its older companions, which the game does not make, through `Companions`; whoever opens the screen binds
/// them, and an unbound one does nothing.
class svcMain final : public Component {
 public:
  /// A tile of the field.
  struct Tile {
    CellPos xy;
    Point gpos;               ///< The map point of its centre.
    int seg = 0;              ///< The grid's value.
    std::array<int, 4> ma{};  ///< Where an army may stand: none under a fort or a big mine.
    bool free = false;        ///< At all four places.
    Handle<Image> picture;
  };
  /// The last touch that began on the map.
  struct TouchRecord {
    Segment scr;
    Point GL;    ///< Its map point.
    Point real;  ///< Its screen point.
  };
  struct Companions {
    std::function<void()> show_top_panel;
    std::function<void()> hide_bars;  ///< The bottom panel and the chat; and the special tasks' starter stops.
    std::function<void()> map_mode;   ///< The bottom panel turns to the map.
    std::function<void(bool)> chat_visible;
    std::function<bool()> chat_open;
    std::function<bool()> bookmarks_showed;
    std::function<void(std::function<void()>)> show_bookmarks;  ///< With what re-centres the screen.
    std::function<void()> hide_bookmarks;
    std::function<void(const Tile&, const TouchRecord&)> open_ring;
    /// A drag begins or moves: the ring menu, when it is open on an army, no longer counts as such.
    std::function<void()> end_army_mode;
    std::function<void()> open_own_castle_ring;
    std::function<void()> open_overview;
    std::function<void()> clear_sky;
    std::function<bool()> snow_falls;
    std::function<bool()> snow_stops;  ///< It is fading out.
    std::function<void()> start_snow;
    std::function<void()> stop_snow;
    std::function<void()> sky_to_front;
    std::function<std::pair<int, int>()> snow_period;  ///< In seconds, both ends included.
    std::function<bool()> chat_over_screen;            ///< The open screens are this one and the chat over it.
    std::function<void()> create_arrow;
    std::function<void()> refresh_arrow;
  };
  /// Where the field is re-centred, and how.
  struct Centre {
    Millis time = 0;
    std::optional<Point> at;  ///< Defaults to the centre of `pos`.
    std::function<void()> event;
  };

  using Component::Component;
  ~svcMain() override;

  void bind(Companions companions) { companions_ = std::move(companions); }

  void show(const std::function<void()>& event = {});
  void hide();
  bool showed() const { return showed_; }

  /// Rebuilds the field. With `init`, the view is first centred as it says.
  void refresh_pole(std::optional<Centre> init = {});
  /// What the older chat calls. Without an argument it re-centres the view on `pos` at once.
  void globalRefresh();
  void globalRefresh(std::optional<Centre> init) { refresh_pole(std::move(init)); }
  void toMainTown();
  void toPoint(int x, int y);
  void update();
  void alpha_panels(bool is_anim);
  void bg_music();

  const OlderField& pole() const { return pole_; }
  const std::map<std::pair<int, int>, Tile>& tiles() const { return BMap; }
  Handle<Group> map_layer() const { return GR_MAP; }
  Handle<Group> get_gr_menu() const { return GR_MENU; }
  Handle<Group> get_gr_main() const { return GR_MAIN; }
  Handle<Group> get_gr_add() const { return GR_ADD; }

 private:
  void add_coordinates();
  void set_coordinates(const char* gap);
  void add_bonuses_button();
  void add_bookmarks_button();
  void add_covers();
  void add_tiles();
  void drop_far_tiles();
  void ask_zone(Millis delay) const;
  void record_touch(Point on_map);
  bool move_map(const Touch& touch);
  void check_border();
  CellPos layer_position() const;
  void hitchFunc();
  void draw_snow_period();

  Companions companions_;
  bool showed_ = false;
  InputLock order_moved{session()};
  InputLock order_click{session()};
  bool order_update = true;
  bool workTime = true;
  int ihTime = 0;
  Millis fhTime = 3000;
  Timer hitchTime;
  int moves_ = 0;
  Point grip_;  ///< The layer's position when the drag began.
  OlderField pole_;
  TouchRecord MS;
  std::map<std::pair<int, int>, Tile> BMap;  ///< By row and column.
  Handle<Group> GR;
  Handle<Group> GR_MAP;
  Handle<Group> GR_BUILD;
  std::map<int, Handle<Group>> rows_;  ///< Of tiles: trees and peaks reach into the row above.
  Handle<Group> GR_MENU;
  Handle<Group> GR_MAIN;
  Handle<Group> GR_ADD;
  Handle<Group> bar_;
  Handle<Image> bar_frame_;
  Handle<Text> bar_text_;
  Handle<Image> markers_;
};

}  // namespace brisolt
