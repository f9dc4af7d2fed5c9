/*
 * Lays out one level in a row: a title with the level's number, then the level's lines spread
 * evenly below it. The places are counted before anything is drawn, because the spacing depends on
 * how many there are. Heights are measured from the middle of the row, so the block stays centred
 * whatever the count.
 */
#include "town/windows/level_row.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/game.h"
#include "data/texts.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"

namespace brisolt {
namespace {

constexpr double line_end = 405;  ///< From the middle of a row to either end of its lines.
constexpr double caption_size = 34;
constexpr double padding = 20;

// Placed from the right end with a pitch of 62: for a count of 3 the pictures stand at 281, 343
// and 405. A count of 0 draws nothing.
void draw_formations(const Pane& line, int count) {
  constexpr double side = 58;
  for (int formation = 1; formation <= count; ++formation) {
    line.image(fmt::format("interface/formations/{}.png", formation),
               {.x = line_end - (count - formation) * (side + 4), .fit_height = side, .anchor = anchor::right})
        ->swallow_touches();
  }
}

}  // namespace

void draw_level(const Game& game, const Pane& row, int level, const LevelLines& lines, const LevelRowLook& look) {
  // A stacked line is counted twice, as its caption and its value each take a place of their own.
  const auto below_title =
      static_cast<double>(std::ssize(lines) + std::ranges::count(lines, true, &LevelLine::stacked));
  // With a height of 240 and three lines, one of them stacked, 4 places lie below the title: the
  // spacing is 200 / 5 = 40, the title stands at -80 and the rest at -40, 0, 40 and 80.
  const double spacing = (look.height - 2 * padding) / (below_title + 1);
  double y = -spacing * below_title / 2;
  // Moves y on before making the part, so the title has to be drawn at the starting y before the
  // first call.
  const auto next_line = [&] { return row.part({.y = y += spacing}); };

  row.label(fmt::format("{} {}", game.TEXTS("obj_info_armies.level_title"), level),
            {.y = y, .size = 40, .color = look.color, .font = font_title});
  for (const LevelLine& line : lines) {
    const std::string caption = game.TEXTS("town_obj", line.caption);
    const Pane pane = next_line();
    if (line.stacked) {
      pane.label(caption, {.size = caption_size, .color = look.caption_color, .room = 2 * line_end});
      next_line().label(line.value, {.size = 46, .color = look.color});
      continue;
    }
    pane.label(caption,
               {.x = -line_end, .size = caption_size, .color = look.caption_color, .room = 620, .align = Align::left});
    pane.label(Mirror(game).figure(line.value), {.x = line_end, .color = look.color, .align = Align::right});
    draw_formations(pane, line.formations);
  }
}

}  // namespace brisolt
