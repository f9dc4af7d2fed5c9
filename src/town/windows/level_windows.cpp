/*
 * Fills a scrolling dialog with one row for each entry in the level table of a building kind,
 * coloured by how that level compares with the building's own. A row gets its bar first and its
 * text over it, and once the rows are in place the list is scrolled to the current level.
 */
#include "town/windows/level_windows.h"

#include "core/game.h"
#include "town/windows/level_row.h"
#include "town/windows/window_parts.h"
#include "ui/kit/press.h"
#include "ui/kit/row_list.h"
#include "ui/kit/svc_scroll.h"
#include "ui/kit/veil.h"

namespace brisolt {
namespace {

constexpr double row_width = 880;
constexpr Color current_color = rgb(0xffd78f);
constexpr Color ahead_color = rgb(0xb5a17e);

Color color_of(int level, int current_level) {
  if (level == current_level) return current_color;
  return level < current_level ? frame_lettering : ahead_color;
}

void draw_bar(const Pane& row, double height, bool current) {
  // The bar is 12 shorter than its row, which leaves a gap between neighbouring bars.
  const Size size{row_width, height - 12};
  row.image("town/interface/description_bar.jpg", {.width = size.width, .height = size.height});
  if (current) row.rect(size, {.fill = current_color.with_alpha(0.1), .stroke = current_color, .stroke_width = 4});
}

}  // namespace

void LevelWindow::show_levels(std::string_view kind, int current_level, double pitch) {
  const Pane window = open_dialog({.size = tall_frame_size});
  draw_tall_frame(game, window, kind);

  const auto view = game.scrollView.create(
      {.gr = window.group, .width = row_width + 30, .height = tall_frame_size.height * 0.888, .x = 0, .y = 48});
  const double row_height = pitch * Pane::design_height;
  RowList rows(view);
  int level = 0;
  for (const LevelLines& lines : level_table(game.CONFIG, game.REFERENCE, kind)) {
    // The level is the entry's place in the table, counted from 1, so the order of the entries
    // matters.
    const Color color = color_of(++level, current_level);
    // For this one kind the captions of levels still ahead keep the lettering colour, while their
    // values are dimmed.
    const bool keeps_captions_lit = kind == kinds::militarycenter && level > current_level;
    const Pane row(game, rows.add_row(row_height));
    draw_bar(row, row_height, level == current_level);
    draw_level(game, row, level, lines,
               {.height = row_height, .color = color, .caption_color = keeps_captions_lit ? frame_lettering : color});
  }
  // Level 1 gives an offset of 0, and level 5 moves the content up by four rows.
  view->scroll_to({0, -row_height * (current_level - 1.0)});
  add_close_button(window, tall_frame_corner);
}

}  // namespace brisolt
