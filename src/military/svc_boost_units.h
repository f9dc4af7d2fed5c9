#pragma once

#include <string>

#include "core/state/building.h"
#include "military/boost_panel.h"
#include "ui/kit/pane.h"
#include "ui/kit/window.h"

namespace brisolt {

struct SpeedUp;

/// Shortens the recruiting in a unit school with items. They are counted here and sent together when the window
/// closes, however it closes.
class svcBoostUnits final : public Window {
 public:
  static constexpr Scene key = Scene::BOOST_UNITS;
  using Window::Window;

  using Params = Building;
  void show(const Params& params);

  /// Uses one of the item of that key, whether or not the player has one left; an unknown key does nothing.
  void start_boost(const std::string& item_key);

 private:
  void hide() override;

  void draw_header(const Pane& window);
  void refresh();
  void open_store();
  /// False once it has closed the window.
  bool update();
  void boost_server();

  Building prm;
  Seconds delta = 0;          ///< What the items used take off.
  ItemCounts fake_inventory;  ///< What is left of the items as the window counts them.
  ItemCounts boost_list;      ///< Used since the opening.
  double scroll_position = 0;

  struct {
    Handle<Group> panel;
    boost_panel::Progress progress;
    Handle<ScrollView> list;
  } GUI;
};

}  // namespace brisolt
