#pragma once

#include "core/state/building.h"
#include "military/boost_panel.h"
#include "ui/kit/pane.h"
#include "ui/kit/window.h"

namespace brisolt {

struct SpeedUp;

/// Shortens a construction or an upgrade with items. What was chosen is sent when the window closes.
class svcBoostBuild final : public Window {
 public:
  static constexpr Scene key = Scene::BOOST_BUILD;
  using Params = Building;
  using Window::Window;

  void show(const Params& building);

 private:
  void hide() override;

  void draw_header(const Pane& window);
  void draw_list(const Pane& window);
  void draw_row(const Pane& row, const SpeedUp& speed_up);
  void use(const SpeedUp& speed_up);
  void open_store();
  void update();
  void boost_server();

  Building prm;
  ItemCounts boost_list;  ///< Chosen since the opening.
  Seconds delta = 0;      ///< What they take off.
  double scroll_position = 0;

  struct {
    boost_panel::Progress progress;
    Handle<ScrollView> list;
  } GUI;
};

}  // namespace brisolt
