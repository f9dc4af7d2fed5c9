#pragma once

#include <array>

#include "core/protocol/reply.h"
#include "ui/kit/window.h"

namespace brisolt {

/// The player's VIP level and how long it still runs, the points towards the next level, and what each level grants.
class svcVipInfo final : public Window {
 public:
  static constexpr Scene key = Scene::VIP_INFO;
  using Window::Window;

  struct Params {
    Reply response;  ///< To `get_vip_config`.
  };
  void show(const Params& params);

  /// The kinds of bonus shown, in the order of the rows.
  static constexpr std::array<const char*, 8> list_ability{"resourceCollection", "industry",     "farmProduction",
                                                           "hiringSoldiers",     "worldMining",  "attackArmy",
                                                           "moveArmy",           "protectedArmy"};
  static constexpr Millis check_period = 5000;

 private:
  struct Row {
    Handle<Group> group;
    Handle<Text> value;
  };

  void UpdateVip();
  void UpdateInfo(int level);
  void draw_header();
  void draw_points();
  void draw_browser();

  Reply config_;
  int browsed_ = 1;
  Handle<Image> badge_;
  Handle<Text> badge_text_;
  Handle<Text> status_;
  Handle<Group> duration_box_;
  Handle<Text> duration_;
  Handle<Text> need_;
  Handle<Text> browsed_text_;
  std::array<Row, list_ability.size()> rows_;
};

}  // namespace brisolt
