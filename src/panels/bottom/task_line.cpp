/*
 * Builds the special-task strip inside the down panel and keeps it in step with the task list.
 * refresh_active_task takes the standing from CONFIG, writes the text, and passes the task's id on
 * to the hints. Two independent flags decide visibility, one set by the tasks and one by the chat,
 * and show_if_wanted joins them.
 */
#include "panels/bottom/task_line.h"

#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "economy/rewards/svc_event_center.h"
#include "engine/scene/group.h"
#include "panels/bottom/doors.h"
#include "panels/bottom/main_buttons.h"
#include "panels/rules/task_standing.h"
#include "panels/svc_down_panel.h"
#include "ui/kit/press.h"
#include "ui/kit/svc_animation.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

/// The share of the strip that the text may take.
constexpr double text_reach = 0.95;

}  // namespace

TaskLine::TaskLine(Game& owner, svcDownPanel& panel) : Component(owner), hints(owner, panel), panel_(panel) {
  line_ = panel.gr->add_group({.x = FULL_W * 0.081});
  const Size strip{panel.b_panel->width() * 0.7, icon_size() * 0.55};
  substrate_ = line_->add_image("interface/task_field_text.png",
                                {.width = strip.width, .height = strip.height, .anchor = anchor::left});
  // Must come before the text, whose place is read from the bounds of GR_EC, which is created
  // here.
  add_icon();
  // One line from its left edge: right of the icon, or in Persian from the icon's middle.
  text_ = line_->add_text({}, {.size = strip.height * 0.55, .color = rgb(0xfff600)},
                          {.x = game.right_to_left() ? 0 : panel_.GR_EC->bounds().width() / 2,
                           .anchor = anchor::left,
                           .name = "special task line"});
  text_->shrink_to_fit({.width = strip.width * text_reach});
  // The panel outlives this line, so what an earlier opening left in active_task is reset.
  panel.active_task = {};
}

void TaskLine::set_y(double y) { line_->set_y(y); }

void TaskLine::refresh_active_task() {
  const TaskStanding standing = task_standing(game.CONFIG.tasks.special.task_list);
  panel_.EC.anim->set_visible(standing.any_progress);
  wanted_ = standing.first_open || standing.reward_waits;
  show_if_wanted();

  // An open task takes precedence over waiting rewards. With neither, the old text stays in the
  // line, which is hidden by then.
  if (standing.first_open) {
    panel_.active_task.id = standing.first_open->id;
    write(game.TEXTS(standing.first_open->title_key), true);
  } else if (standing.reward_waits) {
    write(game.TEXTS("btn_main.present"), false);
  }
  hints.new_tutorial_func(standing.first_open ? std::string_view(standing.first_open->id) : std::string_view());
}

void TaskLine::set_covered(bool covered) {
  // The flag is kept, so a task refresh under an open chat does not bring the line back.
  covered_ = covered;
  show_if_wanted();
}

void TaskLine::show_if_wanted() { line_->set_visible(wanted_ && !covered_); }

void TaskLine::check_event_anim() {
  const auto& mark = panel_.EC.anim;
  if (game.SCENES.get<svcEventCenter>().get_no_reward_spectask() > 0) {
    // Calling play only on a resting mark lets a running animation go on undisturbed. Whether the
    // mark is visible is decided in refresh_active_task, not here.
    if (!mark->playing()) mark->play();
    return;
  }
  mark->stop();
  mark->set_frame(0);
}

void TaskLine::add_icon() {
  panel_.GR_EC = line_->add_group();
  panel_.EC.bg =
      panel_.GR_EC->add_image("interface/tasks/spectasks.png", {.fit_width = icon_size(), .name = "special tasks"});
  panel_.EC.anim = game.libANIMATION.show(panel_.GR_EC, "exclamation_mark",
                                          {.y = FULL_H * -0.019, .scale = FULL_H * 0.0004, .visible = false});
  on_touch_down(panel_.EC.bg, [this] {
    // While the lock is held the touch ends here, with neither sound nor window.
    if (!panel_.order_click) return;
    game.sound.play({.file = panel_click});
    open_special_tasks(game);
  });
}

void TaskLine::write(const std::string& text, bool titled) {
  panel_.active_task.text = text;
  panel_.active_task.titled = titled;
  text_->set_text(text);
}

}  // namespace brisolt
