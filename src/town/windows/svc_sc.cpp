/*
 * Shows a scrolling list with one row for each level of the chancery, and marks the building's own
 * level. show builds a fresh node group, fills the list through draw_row and scrolls to the
 * current level. It keeps the box that draw_row returns for that level, so that the callback given
 * to scroll_to can highlight it.
 */
#include "town/windows/svc_sc.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/game.h"
#include "core/helpers/constants.h"
#include "core/helpers/number_texts.h"
#include "core/lib_scenes.h"
#include "data/texts.h"
#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "town/rules/building_kinds.h"
#include "town/windows/level_row.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/press.h"
#include "ui/kit/row_list.h"
#include "ui/kit/svc_scroll.h"
#include "ui/kit/veil.h"

namespace brisolt {
namespace {

constexpr Size frame_size{1080, 1536};
constexpr Size view_size{907, 1248};
constexpr double row_height = 250;
constexpr double own_line_height = 40;
constexpr Color current_color = rgb(0x6fe05a);

}  // namespace

void svcSC::show(const Building& building) {
  // A second call replaces the window rather than stacking another on it.
  hide();
  GR = game.SCENES.layer(Layer::screens)->add_group({.name = "SC"});
  // The handlers hold their own copy of the handle, so they remove the group they were made for,
  // whatever GR holds later.
  on_touch_up(add_veil(game, GR, 0.5), [group = GR] { group->remove(); });

  const Pane window = Pane::window(game, GR, frame_size, _W);
  // Without this, a touch on the frame could reach the veil behind it, which closes the window.
  window.image("interface/wnd2.png", {.width = frame_size.width, .height = frame_size.height})->swallow_touches();
  on_touch_up(window.close_button({frame_size.width / 2 - 80, -frame_size.height / 2 + 80}),
              [group = GR] { group->remove(); });
  window.group->add<ShadowedText>({.text = game.TEXTS("town_obj.capt", kinds::militarycenter),
                                   .style = {.font = font_title, .size = 56},
                                   .offset = {5, 5},
                                   .shadow = grey(0.3)},
                                  {.y = -670});

  const auto view = game.scrollView.create(
      {.gr = window.group, .width = view_size.width, .height = view_size.height, .x = 0, .y = 50});
  auto table = level_table(game.CONFIG, game.REFERENCE, kinds::militarycenter);
  // Gives each level of the loop an entry to index; levels the table lacked get an empty one.
  table.resize(MAX_BUILD_LVL);
  RowList rows(view);
  Handle<Rect> current;
  for (int level = 1; level <= MAX_BUILD_LVL; ++level) {
    const auto box = draw_row(Pane(game, rows.add_row(row_height)), level, building.level, table[level - 1]);
    if (level == building.level) current = box;
  }

  // Level 1 needs no scrolling; level 5 scrolls by 1000 in 500 ms. The time stops growing at level
  // 20, the distance at three design heights.
  const double distance = std::min(row_height * (building.level - 1.0), 3 * Pane::design_height);
  view->scroll_to({0, -distance}, std::clamp<Millis>(Millis{100} * building.level, 0, 2000), [current] {
    current->set_stroke(current_color, 4);
    current->set_color(grey(0.7, 0.5));
  });
}

void svcSC::hide() { GR->remove(); }

Handle<Rect> svcSC::draw_row(const Pane& row, int level, int current_level, const LevelLines& lines) {
  const bool ahead = level > current_level;
  const auto box =
      row.rect({view_size.width - 20, row_height - 12},
               {.fill = grey(ahead ? 0.2 : 1, 0.3), .stroke = grey(0.5), .stroke_width = 3, .corner_radius = 18});
  const Color color = ahead ? rgb(0xff5f5f) : level == current_level ? current_color : white;
  // Moved up by 20 and 210 high, this part spans -125 to 85 of the row and leaves the lowest 40
  // units free.
  draw_level(game, row.part({.y = -own_line_height / 2}), level, lines,
             {.height = row_height - own_line_height, .color = color, .caption_color = white});

  // The chancery's own figures, as a strip of four captioned values under the lines of the level.
  const ChanceryLevel own = old_chancery_level(level);
  const std::pair<const char*, std::string> figures[] = {{"SC.town", std::to_string(own.t_town)},
                                                         {"SC.army", std::to_string(own.t_army)},
                                                         {"SC.failure", percent(std::to_string(own.fail_chance))},
                                                         {"SC.bonus", fmt::format("{:g}", own.add)}};
  // Each column is 206.75 wide, with centres at about -310, -103, 103 and 310. Caption, gap and
  // value take 0.62, 0.04 and 0.34 of it, which add up to 1, so neighbouring figures cannot
  // overlap.
  const double column = (view_size.width - 80) / std::size(figures);
  for (std::size_t i = 0; i < std::size(figures); ++i) {
    const double x = -column * (std::size(figures) - 1) / 2 + column * static_cast<double>(i);
    row.label(
        game.TEXTS("town_obj", figures[i].first) + ":",
        {.x = x - column * 0.04, .y = 88, .size = 26, .color = white, .room = column * 0.62, .align = Align::right});
    row.label(Mirror(game).figure(figures[i].second),
              {.x = x, .y = 88, .size = 28, .color = colors::gold, .room = column * 0.34, .align = Align::left});
  }
  return box;
}

}  // namespace brisolt
