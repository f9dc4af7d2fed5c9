/*
 * Draws the shared pieces straight into the window they are given and keeps no state of its own.
 * `add_progress` hands back the bar and its time for later calls of `Progress::show`, and
 * `draw_row` can be called again for the same place when an amount changes, since it draws the
 * whole row anew.
 */
#include "military/boost_panel.h"

#include <algorithm>
#include <utility>

#include "core/game.h"
#include "core/helpers/time_texts.h"
#include "data/texts.h"
#include "engine/scene/group.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "town/windows/window_parts.h"
#include "ui/kit/button_meaning.h"
#include "ui/kit/look.h"
#include "ui/kit/svc_scroll.h"
#include "ui/svc_sound.h"

namespace brisolt::boost_panel {
namespace {

constexpr double bar_base_width = 580;
constexpr double full_bar_width = bar_base_width * 0.82;
constexpr auto dark_bar = "interface/boost_units/dark_bar.png";

}  // namespace

// A share of 0.5 gives a width of 237.8 out of 475.6; shares outside 0 to 1 are held to the ends,
// so the filling does not outgrow its full width. The time is not limited in this way.
void Progress::show(double share, Seconds left) const {
  bar->set_width(full_bar_width * std::clamp(share, 0.0, 1.0));
  time->set_text(time2str(left));
}

Progress add_progress(const Pane& window, double x) {
  const Pane progress = window.part({.x = x, .y = -370});
  progress.image("interface/boost_units/progress_base.png", {.width = bar_base_width, .height = 76});
  // Anchored at its left end, so that a new width set by `show` moves only the right end.
  Progress parts{.bar = progress.group->add_image("interface/parade/replace_units_progress_line2.png",
                                                  {.x = -full_bar_width / 2, .height = 44, .anchor = anchor::left}),
                 .time = progress.label("00:00:00", {.y = -2})};
  window.image(dark_bar, {.y = -258, .width = list_size.width, .height = 56});
  window.label("--------", {.y = -262, .color = colors::gold});
  return parts;
}

Handle<ScrollView> add_list(Game& game, const Handle<Group>& window) {
  return game.scrollView.create({.gr = window,
                                 .width = list_size.width,
                                 .height = list_size.height,
                                 .x = 0,
                                 .y = 260,
                                 .friction = 0.6,
                                 .bounce = false});
}

void draw_row(Game& game, const Pane& place, Row row) {
  place.group->clear();
  const bool has_one = row.left > 0;
  place.image(dark_bar, {.width = list_size.width, .height = row_height, .name = row.background});
  place.image("items/" + row.item + ".png", {.x = -385, .fit_height = 132, .name = row.icon});
  place.paragraph(game.TEXTS.find("inventory", row.item + "_desc").value_or("no_data"),
                  {.x = -50, .y = -26, .size = 32, .room = 500, .align = Align::left}, 88);
  const auto you = place.label(game.TEXTS(row.texts, "you"),
                               {.x = -300, .y = 46, .size = 32, .color = colors::gold, .align = Align::left});
  // The amount follows its caption at whatever length the language gives it: the caption starts at
  // -300, and with a width of 90 the amount starts at -198. A negative amount is shown as 0.
  place.label(std::to_string(std::max<Amount>(row.left, 0)),
              {.x = -288 + you->width(), .y = 46, .color = has_one ? white : shortage_red, .align = Align::left});
  // `has_one` picks the caption and the action alike, so the two cannot disagree. Only the picked
  // action is moved out of `row`.
  place.group->add<Button>({.picture = "interface/tasks/tasks_button.png",
                            .pressed_picture = "interface/tasks/tasks_button_hit.png",
                            .size = Size{244, 92},
                            .label = game.TEXTS(row.texts, has_one ? "use" : "buy"),
                            .label_style = {.size = 36, .color = button_ink},
                            .on_press = [&game] { game.sound.click(); },
                            .on_release = has_one ? std::move(row.use) : std::move(row.buy)},
                           place.mirrored({.x = 335, .name = row.button}));
}

}  // namespace brisolt::boost_panel
