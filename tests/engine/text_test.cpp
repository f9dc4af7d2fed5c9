#include "engine/base/missing_assets.h"
#include "engine/base/utf8.h"
#include "engine/engine_fixture.h"

namespace brisolt {
namespace {

class TextTest : public EngineTest {
 protected:
  Size measured(std::string text, TextStyle style = {}) { return root->add_text(text, style)->text_size(); }

  const double line = measured("x").height;
};

TEST_F(TextTest, WrapsAtSpacesAtNewlinesAndInsideOverlongWords) {
  const double room = measured("mmm mmm").width;
  const std::pair<const char*, int> cases[] = {{"", 1},       {"mmm mmm", 1},       {"mmm mmm   ", 1}, {"mmm mmm m", 2},
                                               {"m\n\nm", 3}, {"mmmmmmmmmmmmm", 3}, {"m mmmmmm m", 3}};
  for (const auto& [text, lines] : cases) {
    const Size size = measured(text, {.width = room});
    EXPECT_NEAR(size.height, lines * line, 1e-6) << text;
    EXPECT_LE(size.width, room + 1e-6) << text;
  }
  EXPECT_NEAR(measured("abc", {.width = 1}).height, 3 * line, 1e-6);
}

TEST_F(TextTest, IsMeasuredAtOnceAndShrinksOnlyWhileItMust) {
  const auto group = root->add_group();
  const auto label = group->add_text("a", {});
  const double narrow = group->width();
  label->set_text("a much longer label");
  EXPECT_GT(group->width(), 10 * narrow);

  label->shrink_to_fit({100, 0});
  EXPECT_NEAR(label->width(), 100, 1e-3);
  EXPECT_LT(label->font_size(), 32);
  label->set_text("a");
  EXPECT_EQ(label->font_size(), 32);
}

TEST_F(TextTest, CaretsFollowAlignmentAndRows) {
  const auto text = root->add_text("ab\nвгд", {.width = 300, .align = Align::right});
  EXPECT_NEAR(text->caret(2).left, 300, 1e-6);
  EXPECT_NEAR(text->caret(3).left, 300 - measured("вгд").width, 1e-6);
  EXPECT_NEAR(text->caret(3).top, line, 1e-6);
  for (std::size_t index = 0; index <= 6; ++index) EXPECT_EQ(text->index_at(text->caret(index).center()), index);
  EXPECT_EQ(text->selection(0, 5).size(), 2);
}

TEST_F(TextTest, PersianIsJoinedAndOrderedBesideLatinAndDigits) {
  EXPECT_LT(measured("ببب").width, 0.8 * 3 * measured("ب").width);

  engine.stage.set_right_to_left(true);
  const auto text = root->add_text("سلام Bob و 12", {});
  const auto x = [&](std::size_t index) { return text->selection(index, index + 1).at(0).left; };
  const std::size_t from_left[] = {11, 12, 9, 5, 6, 7, 3, 0};
  EXPECT_TRUE(std::ranges::is_sorted(from_left, {}, x));
  EXPECT_NEAR(text->caret(0).left, text->width(), 1e-6);
}

TEST_F(TextTest, ASignedNumberReadsAsOneInALineFromRightToLeft) {
  engine.stage.set_right_to_left(true);
  for (const char* text : {"+120", "سود +99 طلا", "+10%", "-5 و +1.5k"}) {
    const auto line = root->add_text(text, {});
    const std::u32string characters = utf8::decode(text);
    const auto x = [&](std::size_t at) { return line->selection(at, at + 1).at(0).left; };
    for (std::size_t sign = 0; sign < characters.size(); ++sign) {
      if (characters[sign] != U'+' && characters[sign] != U'-') continue;
      EXPECT_LT(x(sign), x(sign + 1)) << text << ": the sign stands left of its digits";
      if (sign + 2 < characters.size() && characters[sign + 2] != U' ') {
        EXPECT_LT(x(sign + 1), x(sign + 2)) << text << ": and the number reads from the left";
      }
    }
  }
}

TEST_F(TextTest, APercentStaysAfterItsFigureInALineFromRightToLeft) {
  engine.stage.set_right_to_left(true);
  for (const char* text : {"برداشت (100%)", "1.8 %", "10%", "سود 25% طلا"}) {
    const auto line = root->add_text(text, {});
    const std::u32string characters = utf8::decode(text);
    const auto x = [&](std::size_t at) { return line->selection(at, at + 1).at(0).left; };
    const std::size_t percent = characters.find(U'%');
    EXPECT_LT(x(percent - (characters[percent - 1] == U' ' ? 2 : 1)), x(percent)) << text;
  }
}

TEST_F(TextTest, BadBytesAndUnknownFontsStillShow) {
  EXPECT_GT(measured("a\xff").width, measured("a").width);
  EXPECT_EQ(measured("abc", {.font = "../fonts/impact"}), measured("abc"));
  EXPECT_EQ(engine.missing.list().size(), 1);
}

}  // namespace
}  // namespace brisolt
