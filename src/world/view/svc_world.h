#pragma once

#include <memory>
#include <optional>

#include "core/screen.h"
#include "core/state/record.h"
#include "world/view/map_hud.h"

namespace brisolt {

/// The view of the shared world. It stays open from loading to logout, under the town too. While it is closed its
/// groups are empty handles and nothing moves it.
class svcWorld final : public Screen {
 public:
  static constexpr Scene key = Scene::WORLD;
  struct Params {
    Action event;  ///< Runs once the screen has drawn itself.
  };
  struct Teleport {
    double x = 0;
    double y = 0;
    bool is_segment = false;     ///< `x` and `y` are a column and a row, not map pixels.
    Millis move_time = 0;        ///< 0 jumps.
    std::optional<double> zoom;  ///< Not held to the limits of the gestures.
    bool is_refresh = false;     ///< Loads the terrain there and asks the server what stands on it.
    bool is_save = false;        ///< Stores the place and the zoom in the player's file.
  };
  /// What the camera follows.
  struct Tracking {
    double x = 0;  ///< The map point that is kept in the centre. Whoever draws the object may move it.
    double y = 0;
    Id idx = 0;
  };

  explicit svcWorld(Game& owner);
  ~svcWorld() override;

  void show(const Params& params);

  /// The map point in the centre of the view; during a gesture, the one that was touched.
  Point global_pos() const { return global_pos_; }
  /// Screen units to a map pixel.
  double cur_zoom() const;
  double min_scale_coef() const;
  double max_scale_coef() const;
  /// The map point under a point of the screen, and the other way round.
  Point get_pos_from_screen(Point on_screen) const;
  Point get_screen_pos(Point on_map) const;

  void teleport(const Teleport& move);
  /// Jumps to the centre of a cell, loads what is there and remembers the place. It ends the following.
  void go_to_cell(int column, int row);
  /// Loads the terrain around the view and asks the server what stands on it.
  void refresh_map();

  /// Follows until `stop_tracking` or the next touch on the map.
  void set_tracking(const Tracking& target);
  void stop_tracking();
  bool is_tracking(Id idx) const { return TRACKING_OBJ && TRACKING_OBJ->idx == idx; }
  std::optional<Tracking> TRACKING_OBJ;

  /// The topmost layer of the map, for the ring menus. In map pixels.
  Handle<Group> GR_MENU;
  /// What lies over the map, in screen units.
  Handle<Group> GR_GUI;
  MapControls GUI;

 private:
  struct View;

  void hide() override;
  void build();
  void update();
  void update_cover();

  void touched(Point on_screen);
  void pick(Point on_screen);
  void close_popups();
  void tracking_mode();

  void set_pos(Point on_map);
  void save_zoom();

  std::unique_ptr<View> view_;  ///< While it is open.
  Point global_pos_;
};

}  // namespace brisolt
