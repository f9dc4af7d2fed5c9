/*
 * Draws a guild's mines as a horizontal strip, or a paragraph of text when there are none. The
 * mines arrive as a flat run of numbers, which is read in pairs of type and percentage. Each pair
 * becomes a picture with a bar over it, in a group of its own inside the scroll view.
 */
#include "town/windows/mines_strip.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "data/texts.h"
#include "town/windows/window_parts.h"
#include "ui/kit/svc_scroll.h"

namespace brisolt {
namespace {

constexpr Size strip_size{890, 320};
constexpr double mine_width = tall_frame_size.width * 0.38;

struct MineKind {
  double type;
  int picture;
  std::string_view resource;
};

// The types are doubles because they are compared with values from the same list as the
// percentages. A new type needs an entry here to get its picture and icon.
constexpr MineKind mine_kinds[] = {{1, 31, "wood"}, {2, 32, "ore_1"}, {3, 33, "gold"}};

// A type that is not in the table still gets its bar and percentage, but neither the castle
// picture nor the resource icon.
void draw_mine(const Pane& pane, double type, double percentage, bool right_to_left) {
  const MineKind* kind = std::ranges::find(mine_kinds, type, &MineKind::type);
  const bool known = kind != std::end(mine_kinds);
  if (known) {
    pane.image(fmt::format("building/castles/{}.png", kind->picture),
               {.fit_width = mine_width, .fit_height = strip_size.height, .alpha = 0.65});
  }
  const Pane bar = pane.part({.y = 115});
  bar.image("interface/guild/black_bar.png", {.width = 280, .height = 70});
  if (known) bar.image(resource_icon(kind->resource), {.x = -65, .fit_height = 62});
  bar.label(persian_signs_after({"+", fmt::format("{}", percentage), "%"}, right_to_left),
            {.x = 35, .size = 40, .color = figure_yellow, .room = 130});
}

}  // namespace

void draw_mines_strip(Game& game, const Pane& pane, std::span<const double> mines) {
  // Fewer than two numbers do not make up one mine, so an empty list ends here as well.
  if (mines.size() < 2) {
    pane.paragraph(game.TEXTS("guild.grab_the_mines"), {.size = 38, .color = figure_yellow, .room = 760},
                   strip_size.height);
    return;
  }
  const auto strip = game.scrollView.create({.gr = pane.group,
                                             .type = svcScroll::Type::H,
                                             .width = strip_size.width,
                                             .height = strip_size.height,
                                             .x = 0,
                                             .y = 0,
                                             .friction = 0.6,
                                             .bounce = true});
  // Whole division drops an unpaired last number: {1, 5, 3, 10} gives two mines, type 1 with 5%
  // and type 3 with 10%, and a fifth number would be ignored.
  const std::size_t count = mines.size() / 2;
  // A few that leave room stand in the middle.
  double x = std::max(0.0, (strip_size.width - mine_width * static_cast<double>(count)) / 2) + mine_width / 2;
  // Here x is the middle of a mine, hence the half width in its starting value. When the mines are
  // wider than the strip, the margin is 0 and the first begins at the left edge.
  for (std::size_t i = 0; i < count; ++i, x += mine_width) {
    draw_mine(Pane(game, strip->content()->add_group({.x = x, .y = strip_size.height / 2})), mines[2 * i],
              mines[2 * i + 1], game.right_to_left());
  }
}

}  // namespace brisolt
