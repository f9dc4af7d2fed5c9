#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/component.h"
#include "core/load_step.h"
#include "engine/base/geometry.h"
#include "engine/input/events.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

class ScrollView;

/// The parts of a tutorial step.
struct TutorialAnim {
  Millis time = 500;
  double x = 0;
  double y = 0;
  Millis delay = 0;
  bool reflect = false;  ///< Back and forth for ever, rather than once.
};
struct TutorialBox {
  enum class Side { up, down };
  Side pos = Side::down;
  /// On the screen, where a box at the top begins: below what it must leave in sight, and below the skip button while
  /// that is up. Just below the top inset, over the top panel, if none is given.
  std::optional<double> top;
  /// Any value, true or false, keeps a tap on the box from running the step's action.
  std::optional<bool> noskip;
  /// Runs when a box that `no_visible` had faded is shown again.
  Action event;
  bool black_line_up = false;
  bool black_line_down = false;
};
/// On the screen. The scales are those of the hole's or the ring's picture.
struct TutorialZone {
  double x = 0;
  double y = 0;
  double xScale = 1;
  double yScale = 1;
  Millis delay = 0;
};
struct TutorialFire : TutorialZone {
  std::optional<TutorialAnim> anim;
  Action event;      ///< The step's action.
  Handle<Group> gr;  ///< The overlay's group if none.
};
struct TutorialArrow : TutorialZone {
  std::optional<TutorialAnim> anim;
  double rotation = 0;
  bool arrow_down = false;
};
struct TutorialHide {
  Action event;
};

/// The tutorial's progress, one digit for each chapter, and the overlay that its steps draw: a box that types the
/// step's words, a darkness with a hole over the control that the player is to touch, a ring on that control, a
/// pointer beside it, and the button that skips the town's chapters.
///
/// The chapters decide the order of their steps. A step opens the box, writes its text, lays the darkness, the ring
/// and the pointer, and its action, run by the ring or by the box, writes the next digit and hides the overlay, whose
/// `event` then opens the next step.
class TutorialCore final : public Component {
 public:
  explicit TutorialCore(Game& owner);

  /// The digit of a finished chapter.
  static constexpr int done = 9;
  /// The words' box, as a share of the screen's usable height.
  static constexpr double box_share = 0.18;
  /// How far above its point the pointer stands (below it, turned down).
  double arrow_lift() const { return _H * 0.1; }

  // Progress.

  /// Fetches the progress, and decides `new_user` afresh.
  void _set_tutorial(const LoadStep& step = {});
  /// The digit at a position, counted from 1; 0 where there is none. A chapter that this client does not teach
  /// reads as done, so that nothing waits for it.
  int get_bit(int position) const;
  /// Saves the player's file, and with `push` tells the server too. Writing the digit that stands there does nothing.
  void set_bit(int position, int value, bool push = false);
  /// Sends the whole string. Pushes go one at a time, in the order they were asked for.
  void set_string_to_server();

  /// Whether the server held no progress for this account.
  bool new_user = false;

  // The overlay.

  using Anim = TutorialAnim;
  using Box = TutorialBox;
  using Zone = TutorialZone;
  using Fire = TutorialFire;
  using Arrow = TutorialArrow;
  using Hide = TutorialHide;

  void check_open_box(const Box& p = {});
  void show_box(const Box& p = {});
  void write_text(const std::string& text, bool is_anim = true);
  void create_capture_zone(const Zone& p = {});
  void create_fire_zone(const Fire& p = {});
  void create_arrow(const Arrow& p = {});
  void remove_capture_zone();
  void remove_fire_zone();
  void remove_fire_arrow();
  void check_layer();
  void no_visible(const Hide& p = {});
  /// For a step of words alone, which has no ring: what a tap on its box does.
  void set_step_action(Action action);
  /// Fades the overlay out and removes it, then runs `event`: at once for nothing while no overlay is up. A second
  /// call during the fade adds its `event` to the first's.
  void hide(const Hide& p = {});

  /// The skip button, a strip under the player's portrait in the top panel.
  void skip_tutorial();
  /// Slides the button out, hides the overlay, and then runs `then`.
  void hide_skip_tutorial(Action then = {});

  /// Takes down all that the tutorial shows, and forgets every wait: for a logout, so that nothing of it reaches the
  /// title screen or the next account.
  void clear();

  /// True from the moment a box is built until the fade of `hide` ends.
  bool showed = false;
  /// The overlay and the skip button, while they are up.
  Handle<Group> GR;
  Handle<Group> GR_BTN;
  struct {
    Handle<Image> bg;
    Handle<ScrollView> scroll;
    Handle<Text> write;
    Handle<Rect> skip;     ///< Where a tap on the box lands.
    Handle<Rect> catcher;  ///< Of a step that any touch passes, once armed: it lies over the box too.
    Handle<Rect> black;
    Handle<Rect> block_screen;
    Handle<Sprite> fire;
    Handle<Sprite> arrow;
    Handle<Rect> black_line_up;
    Handle<Rect> black_line_down;
  } GUI;
  struct {
    Handle<Image> rect_skip;
    Handle<Text> txt_skip;
  } GUI_BTN;
  Box PARAMS;

 private:
  void push_next();
  double box_top(const Box& p) const;
  void on_box_touch(const Touch& touch);
  void lay_box_zone(bool first_release_acts);
  void run_step_action();
  void start_typing();
  void stop_typing();
  void apply(const Handle<>& node, const Anim& anim);
  void tear_down();
  void confirm_skip();
  /// During the fade of `hide`, what a step asks for waits for the fade's end.
  bool queue(Action call);

  Action global_event;
  std::string text_;  ///< The whole text of the step.
  std::size_t typed_ = 0;
  int box_taps_ = 0;
  bool box_armed_ = false;
  bool box_acts_at_first_ = false;
  bool faded_ = false;
  bool fading_out_ = false;
  std::vector<Action> on_hidden_;
  std::deque<Action> queued_;
  bool ring_armed_ = false;
  bool asking_ = false;  ///< While the skip button's question is open.

  /// The overlay's timers and tweens; the skip button's; the pushes'.
  Scope overlay_scope_;
  Scope button_scope_;
  Scope push_scope_;
  Timer start_poll_;
  Timer typewriter_;

  /// The strings waiting to be pushed, the one on its way first.
  std::deque<std::string> pushes_;
  bool pushing_ = false;
};

}  // namespace brisolt
