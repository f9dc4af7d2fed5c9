#pragma once

#include "core/component.h"
#include "engine/base/clock.h"
#include "engine/scene/nodes_fwd.h"
#include "engine/time/timer.h"

namespace brisolt {

/// The button of a rewarded video: a ruby with the time until the next reward. Once that has come and an
/// advertisement is at hand, a touch plays the video; after it has played to its end the player claims the reward from
/// the server, and the wait begins again. While it waits the button slides off the screen, once it has been shown
/// for a while in the run.
class libAdsBtn final : public Component {
 public:
  static constexpr Seconds tick_tick = 1800;  ///< The wait after a reward.
  static constexpr Seconds least_wait = 30;   ///< Every showing waits at least this long.
  static constexpr Millis tick_period = 500;
  static constexpr Millis slide_time = 1000;

  using Component::Component;
  ~libAdsBtn() override;

  void show_btn(const Handle<Group>& gr);
  void hide();
  /// One tick of the button.
  void work_btn();
  void show_rewards_video();
  /// Asks the server for the reward.
  void claim();

  struct {
    Handle<Group> gr;
    Handle<Sprite> ruby;
    Handle<Image> bg_time;
    Handle<Text> time;
    Handle<Rect> btn;
  } GUI;

  bool slid_away() const { return slid_away_; }

 private:
  void slide(bool away);

  double tick_hide = 20;  ///< Seconds, over every showing in the run.
  double start_pos_x = 0;
  bool slid_away_ = false;
  bool sliding_ = false;
  Timer timer_reward;
};

}  // namespace brisolt
