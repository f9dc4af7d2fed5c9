#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "art/runner/family.h"
#include "events/rules/halloween_prize_table.h"

namespace brisolt::art {
namespace {

std::optional<Canvas> painted(const std::string& picture) {
  for (const Job& job : collect_jobs(all_families())) {
    if (job.asset.name == "images/events/halloween/" + picture) return job.asset.paint();
  }
  return std::nullopt;
}

// The rules page heads the table's columns where the table says they are: in each row, the only ink in the place
// column is the place number in its middle, in either reading direction.
TEST(PrizeTable, EachRowsPlaceNumberAloneFillsThePlaceColumn) {
  constexpr int rows = 10;
  constexpr double number_reach = 60;  // Half the number's box, in pixels of the picture.
  for (const bool right_to_left : {false, true}) {
    const halloween::PrizeTable table = halloween::prize_table(right_to_left);
    SCOPED_TRACE(table.picture);
    const std::optional<Canvas> canvas = painted(table.picture);
    ASSERT_TRUE(canvas);
    const int width = canvas->width();
    const int row_height = canvas->height() / rows;
    const double middle = table.place.middle() * width;
    for (int row = 0; row < rows; ++row) {
      int inked = 0;
      int astray = 0;
      for (int y = row * row_height + row_height / 5; y < (row + 1) * row_height - row_height / 5; y += 2) {
        for (int x = static_cast<int>(table.place.from * width); x < static_cast<int>(table.place.to * width); ++x) {
          if (canvas->pixel(x, y).luminance() > 0.35) continue;
          ++inked;
          if (std::abs(x - middle) > number_reach) ++astray;
        }
      }
      EXPECT_GT(inked, 100) << "row " << row + 1 << " has its number";
      EXPECT_EQ(astray, 0) << "row " << row + 1 << " has nothing else in the place column";
    }
  }
}

}  // namespace
}  // namespace brisolt::art
