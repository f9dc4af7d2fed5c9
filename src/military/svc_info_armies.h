#pragma once

#include "military/army_info_panel.h"

namespace brisolt {

/// The selected army's troops, backpack and formation, loaded afresh for every tab.
class svcInfoArmies final : public ArmyInfoPanel {
 public:
  static constexpr Scene key = Scene::INFO_ARMIES;
  using ArmyInfoPanel::ArmyInfoPanel;

  void show();

 private:
  void refresh_army_list() override;
  void write_header() override;
  void draw_personnel(const Pane& list) override;
  void draw_backpack(const Pane& list) override;
  bool can_choose(std::size_t) const override { return true; }
  Amount get_max() const;
};

}  // namespace brisolt
