#pragma once

#include <memory>

#include "ui/kit/window.h"

namespace brisolt {

struct CellPos;

/// The whole world on one picture, with its forts and big mines. A tap on one of them takes the map view there.
class svcWorldMap final : public Window {
 public:
  static constexpr Scene key = Scene::WORLD_MAP;
  struct Params {
    Action event;  ///< Runs once the screen has drawn itself.
  };

  explicit svcWorldMap(Game& owner);
  ~svcWorldMap() override;

  void show(const Params& params);

  /// While false, the picture cannot be dragged or zoomed.
  InputLock order_moved{session()};

 private:
  struct View;

  void hide() override;
  void get_mine_params();
  /// Draws the markers, or sizes them for a new zoom, a layer at a time.
  void update();
  void centre_on_player(double zoom);
  void save_zoom();
  void go_to(CellPos cell);

  std::unique_ptr<View> view_;  ///< While it is open.
  Timer timer_update;
  Timer timer_hide_preloader;
};

}  // namespace brisolt
