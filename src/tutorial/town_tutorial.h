#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/component.h"
#include "engine/base/geometry.h"
#include "tutorial/tutorial_core.h"

namespace brisolt {

class svcTown;

/// The tutorial's chapters in the town: one position of the progress each, from the farm to the parade. A step opens
/// the screen that it talks about, darkens all but the control in question, and when the player touches the ring, it
/// does what the control does itself and goes on. While the chapters run, the other screens take no input.
class TownTutorial final : public Component {
 public:
  explicit TownTutorial(Game& owner);

  /// Runs the next step of the first unfinished chapter, or ends the town's tutorial.
  void check_events();
  /// Lets the screens that the chapters drive take input again with `unlocked`, and locks them without.
  void check_work_town(bool unlocked = false);
  /// For the skip button's question, whose box must answer while the chapters keep the others locked.
  void free_the_box(bool free);
  /// Forgets every wait and lock: for a logout.
  void clear();

  /// What a step points at, on the screen. Nothing while the control is not there yet: the step waits for it.
  using Locate = std::function<std::optional<Point>()>;

  /// One step. The hole's size is in heights of the screen, as is every size here.
  struct Step {
    std::string title = "N/A";
    int slot = 0;  ///< Scrolled to first, which takes a second; 0 for none.
    /// Nothing points at the slot's picture, where there is a slot.
    Locate target;
    /// Where the hand and the ring go from the point, as for a drag; the hand's place is that of its picture, which
    /// stands above the point.
    std::optional<TutorialAnim> target_anim;
    double rotation = 0;
    Size capture{0.0012, 0.0012};
    std::optional<TutorialAnim> fire_anim;
    bool arrow_down = false;
    /// The hand at the side of the point that faces the middle of the screen, pointing across, for a control whose
    /// words lie above and below it.
    bool hand_beside = false;
    bool no_hide_dialog = false;  ///< The pointer alone, without the words.
    bool pos_up = false;
    /// Where a box at the top begins, when it must stay clear of more than the top panel.
    std::function<std::optional<double>()> box_top;
    bool pointless = false;  ///< Words alone: no darkness, ring or pointer.
    Millis delay = 0;
    Action event;  ///< What the ring does, before the next step.
  };
  void show_step(const Step& step);

 private:
  svcTown& town() const;
  bool town_shown() const;
  void end_of_town();
  /// `looks` counts the times it has looked for the step's control.
  void present(const Step& step, int looks = 0);
  /// The action of a step, which runs once: its own, then the next step once the overlay has gone.
  Action advance(Action event);
  /// Runs while this round of the chapters lasts: a skip, the end and a logout cancel it.
  Action guarded(Action action) const;

  void step_11(int digit);
  void step_12(int digit);
  void step_13(int digit);
  void step_14(int digit);
  void step_15(int digit);
  void step_16(int digit);
  void step_17(int digit);
  /// The tasks window on its special tab, which opens once the server has answered.
  void open_tasks();
  /// Leaves a ring on the tasks window's back button, which closes it.
  void ring_the_tasks_way_back();
  void step_18(int digit);
  void step_19(int digit);
  void step_20(int digit);
  /// An experienced player, or one without an army at home, has nothing to learn of the parade.
  bool knows_the_parade() const;
  void open_parade();
  /// The first card of the parade's soldiers, whatever unit it shows, or the parade's part of the window while it holds
  /// none.
  std::optional<Point> soldiers_on_parade() const;
  /// Lets the tasks window, which the last chapter left open, be used and closed, and the boxes that it brings up.
  void release_for_tasks();

  /// A chapter that builds `type` on `slot` from that row of the building list.
  struct Plot {
    int position;
    int slot;
    int type;
    int row;
    int last;  ///< The digit from which a building that stands makes the chapter go on.
  };
  void plain_build(const Plot& plot, const std::string& words, int digit);
  void finish_build(const Plot& plot);
  /// What a digit of a building chapter shows: the list, the cost box and its parts, each with its words or none.
  void look_at_slot(const Plot& plot, const std::string& text, int next);
  void choose_row(const Plot& plot, const std::string& text, int next);
  /// Opens the cost box of the plot's row. False when it has no yes button, and the step has been shown without it.
  bool open_confirmation(const Plot& plot, const std::string& text, int next, Action event);
  void confirm(const Plot& plot, const std::string& text, int next);
  /// Finishes the building on the slot when that is free, or opens its boost, once the town has drawn it; then goes on.
  void boost(int slot, Action then);
  /// A box without a yes button, a refusal, where a step meant to point at one: it goes, and the words stay.
  void step_without_box(const std::string& text, int position, int next, Action event);
  void set_skip_alpha(double alpha);
  std::string text(int step) const;

  /// The chapters' waits, delays and scrolls.
  Scope waits_;
  /// The holder of the other screens' locks while the chapters run.
  Scope locks_;
  Scope box_lock_;
  /// The skip button's return after the castle's gift, which outlasts the waits: the end, a skip and a logout end it.
  Scope pause_;
  bool gift_pause_ = false;
  bool locked_ = false;
  bool opening_recruits_ = false;
  bool opening_tasks_ = false;
  bool opening_parade_ = false;  ///< While the recruiting window's two requests are on their way.
  /// The skip question is up, and a step that locks the town again must leave its buttons free.
  bool box_freed_ = false;
};

}  // namespace brisolt
