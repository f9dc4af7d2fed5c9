#pragma once

#include "core/component.h"

namespace brisolt {

class svcDownPanel;

/// The two round buttons at the map's right edge: the overview map and the scouts.
class MapButtons final : public Component {
 public:
  MapButtons(Game& owner, svcDownPanel& panel);

  void set_visible(bool visible);

 private:
  void open_overview();
  void open_scouts();

  svcDownPanel& panel_;
  bool asking_for_scouts_ = false;
};

}  // namespace brisolt
