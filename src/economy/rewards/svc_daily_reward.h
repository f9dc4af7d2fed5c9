#pragma once

#include <array>

#include "core/protocol/reply.h"
#include "ui/kit/pane.h"
#include "ui/kit/window.h"

namespace brisolt {

/// The seven days of gifts for signing in: those obtained, today's, which is taken here, and those still locked. While
/// today's waits, the window stays.
class svcDailyReward final : public Window {
 public:
  static constexpr Scene key = Scene::DAILY_REWARD;
  using Window::Window;

  static constexpr int days = 7;

  struct Params {
    Reply response;  ///< To `get_weekgift_status`.
  };
  void show(const Params& params);

 private:
  struct Day {
    Handle<Group> panel;
    Handle<Image> bg;
    Handle<Image> icon;
    Handle<Text> amount;
    Handle<Group> claim;  ///< The glow and the button of today's gift.
  };

  void leave() override;
  void draw_day(int day, int today, bool taken, const Json& gift);
  void take_gift(int day);
  void show_obtained(Day& day);

  Pane window_;
  std::array<Day, days> days_;
  bool may_close_ = true;
  bool blocked_ = false;
};

}  // namespace brisolt
