#pragma once

#include "core/state/record.h"
#include "military/army_info_panel.h"

namespace brisolt {

/// The armies of a gathered group, army by army: their troops, their loads and their formations. Any army can be sent
/// out of the group from here, and the player's selected army, when it is one of them, can change its formation.
class svcInfoGroupArmies final : public ArmyInfoPanel {
 public:
  static constexpr Scene key = Scene::INFO_GROUP_ARMIES;
  using ArmyInfoPanel::ArmyInfoPanel;

  struct Params {
    Id id = 0;  ///< Of any army in it.
  };
  void show(const Params& params);

 private:
  void refresh_army_list() override;
  void write_header() override;
  void draw_personnel(const Pane& list) override;
  void draw_backpack(const Pane& list) override;
  bool can_choose(std::size_t index) const override;
  void dismiss(Id army);

  Params params;
  Id leader_id = 0;
};

}  // namespace brisolt
