/*
 * Fills a scroll view with 200 rows of pictures and text as a load for benchmarks. The rows go in
 * first, then the scroll size is taken from the content, and a missing asset ends the setup with
 * an exception.
 */
#include "bench/long_list.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/base/missing_assets.h"

namespace brisolt::bench {

namespace {

constexpr int rows = 200;
constexpr double row_height = 110;

void fill_row(Group& row, int number, const std::string& picture) {
  row.add_rect({surface.width - 20, row_height - 10},
               {.fill = rgb(0x354255), .stroke = rgb(0xead292), .stroke_width = 2, .corner_radius = 12},
               {.x = surface.width / 2});
  row.add_image(picture, {.x = 60});
  row.add_text(fmt::format("Player number {}", number), {.size = 28}, {.x = 110, .y = -22, .anchor = anchor::left});
  row.add_text(fmt::format("Союз {}", number * 7), {.size = 24}, {.x = 690, .y = -22, .anchor = anchor::right});
  for (int column = 0; column < 4; ++column) {
    const double x = 125 + column * 145;
    row.add_image(picture, {.x = x, .y = 22, .scale = 0.45});
    // Gives a different number in every cell, so no two of these texts are alike.
    row.add_text(std::to_string(number * 977 + column), {.size = 22}, {.x = x + 22, .y = 22, .anchor = anchor::left});
  }
}

}  // namespace

Handle<ScrollView> add_long_list(Rig& rig) {
  const auto view = rig.root->add<ScrollView>({.size = surface}, {.anchor = anchor::top_left});
  for (int number = 0; number < rows; ++number) {
    // Rows are laid out about their middle, so the first is centred at 55 and the last at 21945.
    fill_row(*view->content()->add_group({.y = (number + 0.5) * row_height}).get(), number, rig.picture);
  }
  // Has to follow the loop, as the content's size depends on the rows in it.
  view->set_scroll_size(view->content()->size());
  if (!rig.engine.missing.list().empty()) throw std::runtime_error("The fonts are missing: build the target `assets`.");
  return view;
}

}  // namespace brisolt::bench
