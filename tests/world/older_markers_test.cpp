/*
 * Checks how a marker list splits into pages of four, which entries a page covers, which page
 * stays open after the list shrinks, and how long a name may be.
 */
#include <gtest/gtest.h>

#include "world/rules/older_markers.h"

namespace brisolt {
namespace {

TEST(OlderMarkers, FourToAPage) {
  struct Case {
    int entries, count, last;
  };
  // An empty list has no pages, yet last still reads 4, as it does after any full page.
  for (const Case& c : {Case{0, 0, 4}, Case{1, 1, 1}, Case{4, 1, 4}, Case{5, 2, 1}, Case{8, 2, 4}, Case{9, 3, 1}}) {
    const MarkerPages pages = marker_pages(c.entries);
    EXPECT_EQ(pages.count, c.count) << c.entries;
    EXPECT_EQ(pages.last, c.last) << c.entries;
  }
}

TEST(OlderMarkers, APageShowsItsEntriesAndAShrunkListKeepsAPageThatIsLeft) {
  const MarkerPages five = marker_pages(5);
  EXPECT_EQ(five.on_page(1).first, 0);
  EXPECT_EQ(five.on_page(1).end, 4);
  EXPECT_EQ(five.on_page(2).first, 4);
  EXPECT_EQ(five.on_page(2).end, 5);
  // A page past the end gives an empty range. keep falls back to page 1 even for an empty list,
  // whose count is 0.
  EXPECT_EQ(five.on_page(3).end, 0);
  EXPECT_EQ(marker_pages(4).keep(2), 1);
  EXPECT_EQ(marker_pages(9).keep(2), 2);
  EXPECT_EQ(marker_pages(0).keep(1), 1);
}

TEST(OlderMarkers, ANameHoldsEighteenCharactersWhateverTheirBytes) {
  EXPECT_TRUE(older_marker_name_fits("abcdefghijklmnopqr"));
  EXPECT_FALSE(older_marker_name_fits("abcdefghijklmnopqrs"));
  // These 18 letters take two bytes each in UTF-8, so a limit counted in bytes would refuse them
  // at 36.
  EXPECT_TRUE(older_marker_name_fits("абвгдеёжзийклмнопр"));
  EXPECT_FALSE(older_marker_name_fits("абвгдеёжзийклмнопрс"));
}

}  // namespace
}  // namespace brisolt
