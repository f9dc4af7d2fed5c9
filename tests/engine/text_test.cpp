/*
 * Measures texts with the real layout and checks where rows break, where carets and selections
 * stand, and in which order characters appear from left to right. Most expectations are relative,
 * comparing a text with the measured size of another, so they do not depend on the font's exact
 * widths. Positions are counted in characters, not bytes, and a caret index names the gap before
 * the character of that number. The tests on Persian first set the stage to run from right to
 * left, which the layout takes into account.
 */
#include <numeric>
#include <tuple>

#include "engine/base/missing_assets.h"
#include "engine/base/utf8.h"
#include "engine/engine_fixture.h"

namespace brisolt {
namespace {

class TextTest : public EngineTest {
 protected:
  // Returns the size of the laid out text. The node stays under the root afterwards, which is
  // harmless as its place does not matter here.
  Size measured(std::string text, TextStyle style = {}) { return root->add_text(text, style)->text_size(); }

  // The height of one row in the default style, the unit for counting rows.
  const double line = measured("x").height;
};

TEST_F(TextTest, WrapsAtSpacesAtNewlinesAndInsideOverlongWords) {
  // The room holds six m's and a space, but not seven m's.
  const double room = measured("mmm mmm").width;
  // An empty text still takes one row, and spaces at the end do not open a new one. An empty
  // paragraph between two newlines counts as a row, and a word that is too long is cut where the
  // room ends.
  const std::pair<const char*, int> cases[] = {{"", 1},       {"mmm mmm", 1},       {"mmm mmm   ", 1}, {"mmm mmm m", 2},
                                               {"m\n\nm", 3}, {"mmmmmmmmmmmmm", 3}, {"m mmmmmm m", 3}};
  for (const auto& [text, lines] : cases) {
    const Size size = measured(text, {.width = room});
    EXPECT_NEAR(size.height, lines * line, 1e-6) << text;
    EXPECT_LE(size.width, room + 1e-6) << text;
  }
  // Even where no character fits, a row takes one, so the layout always gets on.
  EXPECT_NEAR(measured("abc", {.width = 1}).height, 3 * line, 1e-6);
  // Where a row ends: a figure goes to the next row with its unit, and a minus sign with its figure, while a hyphen
  // still ends a row, and so does a slash between a path's folders, though not within a fraction. Each text is given
  // the room of its first row, and the character at `index` begins the second.
  const std::tuple<const char*, const char*, std::size_t> rows[] = {{"mm mm 5 mm", "mm mm 5", 6},
                                                                    {"mm -100", "mm -", 3},
                                                                    {"mm (-5)", "mm (-", 3},
                                                                    {"mm-mmmm", "mm-", 3},
                                                                    {"/home/mmmm/share", "/home/mmm", 6},
                                                                    {"mm 150/600", "mm 150/6", 3}};
  for (const auto& [text, first_row, index] : rows) {
    // For "mm mm 5 mm" the room would hold the 5 in the first row, yet the 5, character 6, must
    // begin the second with its unit.
    const auto wrapped = root->add_text(text, {.width = measured(first_row).width});
    EXPECT_NEAR(wrapped->caret(index).top, line, 1e-6) << text;
    // The character before it must still be in the first row, so the break is neither too late nor
    // too early.
    EXPECT_NEAR(wrapped->caret(index - 1).top, 0, 1e-6) << text;
  }
}

TEST_F(TextTest, IsMeasuredAtOnceAndShrinksOnlyWhileItMust) {
  const auto group = root->add_group();
  const auto label = group->add_text("a", {});
  const double narrow = group->width();
  label->set_text("a much longer label");
  // No turn has run since the change, so the group must see the label's new width at once.
  EXPECT_GT(group->width(), 10 * narrow);

  // A height of 0 sets no limit; only the width is fitted.
  label->shrink_to_fit({100, 0});
  EXPECT_NEAR(label->width(), 100, 1e-3);
  EXPECT_LT(label->font_size(), 32);
  label->set_text("a");
  // Fitting starts from the style's size each time and not from the last shrunken one, so a short
  // text gets its 32 back.
  EXPECT_EQ(label->font_size(), 32);
}

TEST_F(TextTest, CaretsFollowAlignmentAndRows) {
  const auto text = root->add_text("ab\nвгд", {.width = 300, .align = Align::right});
  // Index 2 is the end of the first row, at the newline, and index 3 the start of the second.
  EXPECT_NEAR(text->caret(2).left, 300, 1e-6);
  EXPECT_NEAR(text->caret(3).left, 300 - measured("вгд").width, 1e-6);
  EXPECT_NEAR(text->caret(3).top, line, 1e-6);
  // Six characters have seven caret places, the last one behind the text. Each must be found again
  // from the middle of its caret.
  for (std::size_t index = 0; index <= 6; ++index) EXPECT_EQ(text->index_at(text->caret(index).center()), index);
  // The range covers both rows and gives one box for each.
  EXPECT_EQ(text->selection(0, 5).size(), 2);
}

TEST_F(TextTest, PersianIsJoinedAndOrderedBesideLatinAndDigits) {
  // Joined letters take narrower forms than single ones, so three in a row must need less than 80
  // percent of three apart.
  EXPECT_LT(measured("ببب").width, 0.8 * 3 * measured("ب").width);

  engine.stage.set_right_to_left(true);
  const auto text = root->add_text("سلام Bob و 12", {});
  // The left edge of one character's box tells where it is seen.
  const auto x = [&](std::size_t index) { return text->selection(index, index + 1).at(0).left; };
  // Indices in the order they are seen. The figures 11 and 12 come last in the text and stand on
  // the left, but read from left to right like Bob at 5 to 7. The first Persian letter, 0, stands
  // on the right.
  const std::size_t from_left[] = {11, 12, 9, 5, 6, 7, 3, 0};
  EXPECT_TRUE(std::ranges::is_sorted(from_left, {}, x));
  // The caret before the first letter stands at the right edge, where a Persian line begins.
  EXPECT_NEAR(text->caret(0).left, text->width(), 1e-6);
}

// By the plain Unicode rules, a paragraph read from the right would show "1000-" with its minus on
// the left and swap the two figures of "33345 / 15300". These cases hold the layout to showing
// figures with their signs and units as they are written.
TEST_F(TextTest, FiguresShowAsWrittenInAnInterfaceFromRightToLeft) {
  engine.stage.set_right_to_left(true);
  // The characters of each line as they stand from the left; Persian letters read from the right.
  const std::pair<const char*, const char*> cases[] = {
      {"1000-", "1000-"},
      {"%15+", "%15+"},
      {"+10%", "+10%"},
      {"4/", "4/"},
      {"/161", "/161"},
      {"33345 / 15300", "33345 / 15300"},
      {"5000x", "5000x"},
      {"m3 h2 d1", "m3 h2 d1"},
      {"Only you can read this line.", "Only you can read this line."},
      {"(OAK) Lord42", "(OAK) Lord42"},
      {"ب 1000- ا", "ا 1000- ب"},
      {"ب %15+ ا", "ا %15+ ب"},
      {"ب +99 ا", "ا +99 ب"},
      {"ب 1.8 % ا", "ا 1.8 % ب"},
      {"ب % 5 ا", "ا % 5 ب"},
      {"ب 10kx ا", "ا 10kx ب"},
      {"ب 33345 / 15300 ا", "ا 33345 / 15300 ب"},
      {"ب 1 234 567 ا", "ا 1 234 567 ب"},
      {"ب: 05:56", "05:56 :ب"},
      {"-5 و +1.5k", "+1.5k و -5"},
  };
  for (const auto& [text, seen] : cases) {
    const auto line = root->add_text(text, {});
    // Decoded first, because the selection counts characters while a Persian letter takes two
    // bytes.
    const std::u32string characters = utf8::decode(text);
    std::vector<std::size_t> order(characters.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts the indices by the left edge of their characters, which gives the text as the eye
    // meets it. The stable sort keeps characters with the same edge in their written order.
    std::ranges::stable_sort(order, {}, [&](std::size_t at) { return line->selection(at, at + 1).at(0).left; });
    std::u32string shown;
    for (const std::size_t at : order) shown += characters[at];
    EXPECT_EQ(utf8::encode(shown), seen) << text;
  }
}

TEST_F(TextTest, AParagraphWithoutPersianLettersKeepsItsStopAtItsEnd) {
  engine.stage.set_right_to_left(true);
  const auto text = root->add_text("Deep roots.\nریشه.", {});
  EXPECT_NEAR(text->caret(0).left, 0, 1e-6) << "the English line begins on the left";
  // The stop is character 10, so caret 10 stands before it and caret 11 behind it. Direction is
  // settled for each paragraph, and this one has no Persian letters.
  EXPECT_GT(text->caret(11).left, text->caret(10).left) << "and its stop stands after it";
  // The second paragraph runs from caret 12 to caret 17, and its end lies to the left of its
  // start.
  EXPECT_LT(text->caret(17).left, text->caret(12).left) << "the Persian line reads from the right";
}

TEST_F(TextTest, BadBytesAndUnknownFontsStillShow) {
  // The byte 0xff cannot occur in valid UTF-8. It has to take up visible room instead of vanishing
  // or ending the text.
  EXPECT_GT(measured("a\xff").width, measured("a").width);
  // An unknown font falls back to the default one, which gives the same size, and its name is
  // listed as missing.
  EXPECT_EQ(measured("abc", {.font = "../fonts/impact"}), measured("abc"));
  EXPECT_EQ(engine.missing.list().size(), 1);
}

}  // namespace
}  // namespace brisolt
