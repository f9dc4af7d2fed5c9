/*
 * A push from "Admin" is parsed into a notice, which becomes a line of text moving from right to
 * left through a bar in the bottom panel. The bar is built for the first line and fades away after
 * the last. When a line has passed, its callback may queue the next one, which is how a restart
 * warning repeats until its time comes and a mine's news is shown a set number of times.
 */
#include "panels/svc_system_messages.h"

#include <cmath>

#include "core/game.h"
#include "core/helpers/time_texts.h"
#include "core/lib_exit_game.h"
#include "core/lib_scenes.h"
#include "data/texts.h"
#include "engine/base/log.h"
#include "engine/scene/group.h"
#include "panels/rules/system_notice.h"
#include "panels/svc_down_panel.h"
#include "ui/kit/countdown.h"
#include "world/armies/svc_world_army.h"

namespace brisolt {
namespace {

constexpr Millis fade_time = 1000;
constexpr double units_per_second = 80;
constexpr Seconds default_restart_wait = 300;
constexpr int mine_passes = 2;

/// Each language writes a mine's name and number its own way.
std::optional<std::string> mine_name(const Texts& texts, const std::string& id) {
  return id.empty() ? std::nullopt : texts.find("mines", id);
}

}  // namespace

void svcSystemMessages::new_(const Reply& push) {
  const Reply message{.json = push.json["message"]};
  const auto notice = read_system_notice(message.value<std::string>("message"));
  // The bar is a child of the bottom panel's group, so nothing may go on from here while that
  // panel is closed.
  if (!notice || message.value<std::string>("name") != "Admin" || !game.SCENES.is_showed(Scene::DOWN_PANEL)) return;
  if (notice->kind == SystemNotice::Kind::restart) {
    // A push without "end_time" counts as a restart 300 seconds from now.
    return announce_restart(push.get<Seconds>("end_time").value_or(game.now() + default_restart_wait));
  }

  const auto mine = mine_name(game.TEXTS, notice->mine);
  if (!mine) return logging::warning("A system message names the unknown mine \"{}\"", notice->mine);
  if (notice->kind == SystemNotice::Kind::mine_freed) {
    return announce_mine(*mine + " " + game.TEXTS("SM.free_mine"), rgb(0xf2ff1e), mine_passes);
  }
  announce_mine(fmt::format("{} {} ({})", *mine, game.TEXTS("SM.capture_mine"), notice->tag), rgb(0xffdd1e),
                mine_passes);
}

void svcSystemMessages::open_bar() {
  if (!GR) {
    GR = game.SCENES.get<svcDownPanel>().gr->add_group({.y = SAFE_Y + _H * 0.203, .alpha = 0, .name = "ticker"});
    GR->to_back();
    GR->add_image("interface/bg_system_message.png", {.x = _W / 2, .width = _W, .height = _H * 0.0365});
    STORY = GR->add_group();
  }
  // Measured again for each line, as the column may have appeared, grown or gone since the bar was
  // built.
  keep_clear_of_armies();
  // It may have been fading out.
  GR->cancel_tweens();
  GR->tween({.time = fade_time, .alpha = 1});
}

// The lines run out of sight before the column of armies at the right, which would cover their middle.
void svcSystemMessages::keep_clear_of_armies() {
  const auto& armies = game.armyWORLD.GR;
  double right = _W;
  if (armies && armies->visible() && armies->child_count() > 0) {
    const Bounds column = armies->screen_bounds();
    // The bar's upper and lower edges, in screen coordinates like the column's. Only a column that
    // overlaps this strip shortens the clip; its left edge is then turned back into the bar's own
    // coordinates.
    const double top = GR->to_screen({0, -_H * 0.0365 / 2}).y, bottom = GR->to_screen({0, _H * 0.0365 / 2}).y;
    if (column.top < bottom && column.bottom > top) right = GR->to_local({column.left, 0}).x - _W * 0.01;
  }
  STORY->set_clip(Bounds{-_W, -_H, right, _H});
}

void svcSystemMessages::check_remove() {
  if (STORY->child_count() > 0) return;
  GR->cancel_tweens();
  // The bar is removed only when the fade ends, so a line that comes meanwhile can cancel the
  // tween in open_bar() and use the same bar.
  GR->tween({.time = fade_time, .alpha = 0, .on_complete = [this] { GR->remove(); }});
}

void svcSystemMessages::announce_restart(Seconds end_time) {
  const auto wording = [this](Seconds left) { return game.TEXTS("SM.restart") + " - " + time2str(left); };
  const auto line = queue_line(wording(end_time - game.now()), white, [this, end_time] {
    // Time left means another pass with the same end time. Otherwise the remaining lines are
    // dropped and the game exits.
    if (end_time > game.now()) return announce_restart(end_time);
    STORY->clear();
    game.libEXIT.start({.from = "svcSystemMessages: restart"});
  });
  // Bound to the line's scope, because each pass makes a new line with a countdown of its own.
  count_down(game, line->scope(),
             {.until = end_time, .show = [line, wording](Seconds left) { line->set_text(wording(left)); }});
}

void svcSystemMessages::announce_mine(const std::string& text, Color color, int passes) {
  // Counts down to the end of the chain: 2 queues a line, its end queues another with 1, and the
  // call with 0 stops.
  if (passes == 0) return;
  queue_line(text, color, [=, this] { announce_mine(text, color, passes - 1); });
}

Handle<Text> svcSystemMessages::queue_line(const std::string& text, Color color, Action on_passed) {
  open_bar();
  const int waiting = STORY->child_count();
  const auto line = STORY->add_text(text, {.size = _H * 0.024, .color = color}, {.x = _W, .anchor = anchor::left});
  const auto time = static_cast<Millis>(std::floor((_W + line->width()) / units_per_second)) * 1000;
  // The order matters: the old line goes first so that it isn't counted as waiting, and the check
  // comes last so that a line queued by on_passed keeps the bar open.
  const auto finish = [this, line, on_passed = std::move(on_passed)] {
    line->remove();
    on_passed();
    check_remove();
  };
  line->tween({.time = time, .delay = time * waiting, .x = -line->width(), .on_complete = finish});
  return line;
}

}  // namespace brisolt
