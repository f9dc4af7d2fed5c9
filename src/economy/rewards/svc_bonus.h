#pragma once

#include <vector>

#include "economy/rewards/rules/bonus_rows.h"
#include "ui/kit/window.h"

namespace brisolt {

/// What raises the player's numbers: the running bonuses with their count-downs, then those of the things worn.
class svcBonus final : public Window {
 public:
  static constexpr Scene key = Scene::BONUS;
  using Window::Window;

  static constexpr Millis tick = 500;

  void create();
  /// Builds the list again from the state as it is.
  void refresh();

 private:
  struct Drawn {
    BonusRow row;
    Handle<Text> left;
  };

  void filling();
  void update_time();
  /// The rows that have run out.
  std::vector<BonusRow> write_times();
  double add_section(const std::string& title, double y);
  double add_row(const BonusRow& row, double y);

  Handle<ScrollView> scroll_;
  std::vector<Drawn> timed_;
};

}  // namespace brisolt
