#pragma once

#include "military/army_info_panel.h"

namespace brisolt {

/// The selected army's troops, backpack and formation, loaded afresh for every tab.
class svcInfoArmies final : public ArmyInfoPanel {
 public:
  static constexpr Scene key = Scene::INFO_ARMIES;
  using ArmyInfoPanel::ArmyInfoPanel;

  struct Params {
    Action enter;  ///< Once the window is built, before its army has come.
    Action exit;   ///< Once it has closed.
  };
  void show(const Params& params);

 private:
  void hide() override;
  std::optional<std::pair<Amount, Amount>> pinned_load() const override;
  void refresh_army_list() override;
  void write_header() override;
  void draw_personnel(const Pane& list) override;
  void draw_backpack(const Pane& list) override;
  bool can_choose(std::size_t) const override { return true; }
  Amount get_max() const;

  Params params_;
};

}  // namespace brisolt
