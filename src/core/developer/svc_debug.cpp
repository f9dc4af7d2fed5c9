/*
 * Keeps the last messages in memory and draws them in a panel that hangs from a draggable button.
 * Printing and drawing are separate: `print` stores a line and calls `redraw`, which does nothing
 * until `new_` has made the list, so earlier messages wait and appear when `new_` ends with its
 * own `redraw`. Touches go through `on_button`, which either moves the button with its panel or,
 * after a plain tap, toggles the panel.
 */
#include "core/developer/svc_debug.h"

#include <fmt/format.h>

#include <ctime>

#include "core/game.h"
#include "core/helpers/record_printer.h"
#include "core/lib_scenes.h"
#include "core/state/json.h"
#include "core/state/settings.h"
#include "engine/engine.h"
#include "engine/input/events.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/shapes.h"
#include "engine/scene/text.h"
#include "engine/widgets/scroll_view.h"
#include "ui/kit/svc_scroll.h"

namespace brisolt {
namespace {

constexpr Color backing = rgb(0x272a63, 0.3);
constexpr Color entry_fill = rgb(0x6b4a6a, 0.7);

// The wall clock counts milliseconds, hence the division by 1000. Hours and minutes are written
// without leading zeros, so five past nine gives "9:5 - ".
std::string now_label(Millis wall) {
  const std::time_t seconds = static_cast<std::time_t>(wall / 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  return fmt::format("{}:{} - ", local.tm_hour, local.tm_min);
}

}  // namespace

void svcDebug::new_() {
  // A second call keeps the console that is already built.
  if (gr_) return;
  gr_ = game.SCENES.layer(Layer::loading)->add_group({.name = "debug_log"});
  const double scale = _H * 0.0002;
  button_ = gr_->add_image("interface/cmd.png", {.scale = scale, .name = "debug_button"});
  // Its middle stands one width in from the left, and one height and a little more down from the top.
  button_->set_position({SAFE_X + button_->shown_width(), SAFE_Y + button_->shown_height() + _H * 0.085});
  button_->set_keeps_drag(true);
  button_->on_touch([this](const Touch& touch) {
    on_button(touch);
    return true;
  });
  button_->swallow_touches();

  const double side = _H * 0.3;
  log_group_ = gr_->add_group({.visible = false, .name = "debug_entries"});
  log_group_->add_rect({side, side}, {.fill = backing, .stroke = black, .stroke_width = _H * 0.002},
                       {.anchor = anchor::top_left});
  list_ = game.scrollView.create({.gr = log_group_, .width = side, .height = side, .left = 0, .top = 0});
  place_log();
  // Layers and groups added later would cover the console, so it is raised again on each frame.
  scope.each_frame([this] { gr_->to_front(); });
  redraw();
}

void svcDebug::on_button(const Touch& touch) {
  switch (touch.phase) {
    case TouchPhase::began:
      button_->take_focus(touch.finger);
      grabbed_at_ = touch.position - button_->position();
      // Each press starts as a tap; only travel beyond `touch_slop` makes it a drag. The grip is
      // kept as an offset: a finger at (110, 95) on a button at (100, 100) stores (10, -5), and
      // moving to (200, 150) puts the button at (190, 155).
      dragged_ = false;
      break;
    case TouchPhase::moved:
      // Once set, the flag stays for the rest of the press, so a button dragged out and back to
      // its start does not toggle the log.
      if (std::abs(touch.travel().x) > touch_slop || std::abs(touch.travel().y) > touch_slop) dragged_ = true;
      if (dragged_) {
        button_->set_position(touch.position - grabbed_at_);
        place_log();
      }
      break;
    case TouchPhase::ended:
      button_->release_focus(touch.finger);
      if (!dragged_) visible_log(!log_visible());
      break;
    case TouchPhase::cancelled: button_->release_focus(touch.finger); break;
  }
}

void svcDebug::place_log() {
  const Bounds button = button_->bounds();
  // The panel's top left corner meets the button's bottom right one. A hidden panel is moved too,
  // so `visible_log` need not place it.
  log_group_->set_position({button.right, button.bottom});
}

bool svcDebug::log_visible() const { return log_group_ && log_group_->visible(); }

void svcDebug::visible_log(bool shown) {
  if (!log_group_) return;
  log_group_->set_visible(shown);
  button_->set_alpha(shown ? 0.5 : 1);
}

void svcDebug::print(const std::string& text) {
  if (!game.settings.is_debug) return;
  log_.push_back(now_label(game.engine.clock.wall()) + text);
  // Each call adds one line, so dropping one is enough to hold the limit of `log_length`.
  if (log_.size() > log_length) log_.pop_front();
  redraw();
}

void svcDebug::print(const Json& value) {
  // The setting is checked here as well, so that no record is formatted for nothing.
  if (game.settings.is_debug) print(pt(value));
}

// Rebuilds every row from `log_`, walking it backwards because the newest message stands last
// there and first on the screen.
void svcDebug::redraw() {
  if (!list_) return;
  const auto content = list_->content();
  for (const auto& old : content->children()) old->remove();
  const double width = _H * 0.3;
  const double inset = _H * 0.005;
  double top = 0;
  for (auto entry = log_.rbegin(); entry != log_.rend(); ++entry) {
    const auto row = content->add_group({.y = top});
    // The text is made before its box, since only the wrapped text tells how high the box must be.
    // With `_H` at 1000, a text 30 high gives a row of 37, and the next row starts 37 lower.
    const auto text = row->add_text(*entry, {.size = _H * 0.015, .color = white, .width = width - 2 * inset},
                                    {.x = inset, .y = inset, .anchor = anchor::top_left});
    const double height = text->shown_height() + _H * 0.007;
    row->add_rect({width, height},
                  {.fill = entry_fill, .stroke = black, .stroke_width = _H * 0.0015, .corner_radius = _H * 0.005},
                  {.anchor = anchor::top_left});
    row->add_rect({_H * 0.053, _H * 0.024}, {.fill = black.with_alpha(0.5)}, {.anchor = anchor::top_left});
    // Both rectangles were added after the text and would hide it.
    text->to_front();
    top += height;
  }
}

}  // namespace brisolt
