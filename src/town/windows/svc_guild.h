#pragma once

#include <string>
#include <vector>

#include "core/state/building.h"
#include "ui/kit/pane.h"
#include "ui/kit/window.h"

namespace brisolt {

struct UpgradeRow;

/// The workers, mines and gems of a guild of miners. A new split of the workers is sent when the window closes.
class svcGuild final : public Window {
 public:
  static constexpr Scene key = Scene::GUILD;
  using Params = Building;
  using Window::Window;

  void create(const Params& building);

 private:
  /// The workers on wood, or those on ore.
  struct Crew {
    Handle<ShadowedText> income;
    std::vector<Handle<Image>> glows;

    void show(int workers, Amount per_hour) const;
  };

  void hide() override;

  void draw_section(double y, const std::string& title, const std::string& band, const std::string& info);
  Crew draw_crew(double y, bool on_wood);
  void draw_gems(const UpgradeRow& level);
  void check_res();
  void check_mine();
  void massage_info(const std::string& tag);

  Building bld_info;
  double speed_ = 0;
  double main_flag = 1;  ///< Every guild but the first works at half rate.
  int axe = 0;           ///< The workers on wood; the others are on ore.

  Pane window_;
  Crew woodcutters_;
  Crew miners_;
  Handle<Group> GR_MSG;
};

}  // namespace brisolt
