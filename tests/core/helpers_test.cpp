/*
 * Checks the small helpers that turn numbers, times, colours and bytes into texts and back, along
 * with a few for lists, addresses and angles. Most tests are tables of an input and the exact text
 * expected, chosen at the points where a form changes. Only the test of ages needs anything from
 * disk: it loads the game's real texts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/helpers/base64.h"
#include "core/helpers/collections.h"
#include "core/helpers/color_codes.h"
#include "core/helpers/lines.h"
#include "core/helpers/number_texts.h"
#include "core/helpers/plain_texts.h"
#include "core/helpers/time_texts.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "engine/base/files.h"
#include "engine/base/missing_assets.h"

namespace brisolt {
namespace {

using testing::ElementsAre;

TEST(NumberTexts, ShortFormsTruncateAndReadBack) {
  const struct {
    Amount amount;
    const char* plain;
    const char* power;
    Amount read_back;
  } cases[] = {
      {-50'000, "-50000", "-50000", -50'000},
      {9'999, "9999", "9999", 9'999},
      {10'000, "10k", "10k", 10'000},
      {10'050, "10.0k", "10.05k", 10'000},
      {12'345, "12.3k", "12.34k", 12'300},
      {100'000, "100k", "100k", 100'000},
      {999'999, "999k", "999k", 999'000},
      {1'000'000, "1M", "1M", 1'000'000},
      {1'005'000, "1.00M", "1.005M", 1'000'000},
      {8'200'000, "8.2M", "8.2M", 8'200'000},
      {1'234'567'890, "1.23G", "1.234G", 1'230'000'000},
      {99'999'999'999, "99.9G", "99.99G", 99'900'000'000},
      {100'000'000'000, "100G+", "100G+", 100'000'000'000},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(ci_norm(each.amount), each.plain);
    EXPECT_EQ(ci_norm_power(each.amount), each.power);
    // Reading back cannot restore the digits that were cut: "12.3k" gives 12'300.
    EXPECT_EQ(ci_detransform(each.plain), each.read_back);
  }
  EXPECT_EQ(ci_detransform("many"), 0);
}

TEST(NumberTexts, DigitsGoInGroupsOfThree) {
  EXPECT_EQ(ci_norm_dots(999), "999");
  EXPECT_EQ(ci_norm_dots(1'234'567), "1.234.567");
  // The minus does not count as a digit, so no dot follows it.
  EXPECT_EQ(ci_norm_dots(-123'456), "-123.456");
  EXPECT_EQ(separation(123'456'789), "123 456 789");
  // A number this large is answered with a fixed word and not with digits.
  EXPECT_EQ(separation(10'000'000'000), "CHITACK");
}

TEST(NumberTexts, AFigureHasOneFormInEveryLanguage) {
  // A sign at the end of the text stays in front of the figure, also after a right-to-left text.
  const std::pair<std::string, const char*> cases[] = {
      {signed_figure("+", "5"), "+5"},
      {signed_figure("-", "1000"), "-1000"},
      {percent("2.5"), "2.5%"},
      {signed_percent("+", "50"), "+50%"},
      {times("10k"), "x10k"},
      {fraction("0", "1"), "0/1"},
      {fraction("544", "1000"), "544/1000"},
      {fraction("150", "600", " /"), "150 /600"},
      {fraction("6", "30", " / "), "6 / 30"},
      {text_and_percent("Army attack +", "5"), "Army attack +5%"},
      {text_and_percent("ب +", "5"), "ب +5%"},
      {text_and_figure("ب: +", "3"), "ب: +3"},
  };
  for (const auto& [shown, expected] : cases) EXPECT_EQ(shown, expected);
}

TEST(NumberTexts, AScreenThatPutsSignsAfterTheNumberInPersianReversesThePieces) {
  // With the flag set the pieces change places, but none is reversed inside: "12.5", a space and
  // "%" give "% 12.5". Where a text comes first, only the sign at its end moves behind the figure,
  // and a text without one stays as it is.
  const std::pair<std::string, const char*> cases[] = {
      {persian_signs_after({"+", "15", "%"}, false), "+15%"},
      {persian_signs_after({"+", "15", "%"}, true), "%15+"},
      {persian_signs_after({"x", "5"}, true), "5x"},
      {persian_signs_after({"45", "%"}, true), "%45"},
      {persian_signs_after({"2.0", "%"}, true), "%2.0"},
      {persian_signs_after({"12.5", " ", "%"}, true), "% 12.5"},
      {text_and_figure_persian_signs_after("ب +", "16", false), "ب +16"},
      {text_and_figure_persian_signs_after("ب +", "16", true), "ب 16+"},
      {text_and_figure_persian_signs_after("ب ", "16", true), "ب 16"},
  };
  for (const auto& [shown, expected] : cases) EXPECT_EQ(shown, expected);
}

TEST(TimeTexts, ClocksChangeFormAtTheHourAndTheDay) {
  EXPECT_EQ(time2str(-5), "00:00");
  EXPECT_EQ(time2str(3599), "59:59");
  EXPECT_EQ(time2str(3600), "01:00:00");
  // Hours run on past a day: 360'000 seconds are 100 hours.
  EXPECT_EQ(time2str(360'000), "100:00:00");
  // This form has no hours at all: 3725 seconds are 62 minutes and 5 seconds.
  EXPECT_EQ(transferTimeSecond(3725), "62:05");
  EXPECT_EQ(get_diff_time(86'399), "23:59:59");
  // 90'061 seconds are a day, an hour, a minute and a second. From a day on, the form is days,
  // hours and minutes, and the second is dropped.
  EXPECT_EQ(get_diff_time(90'061), "01-01:01");
}

TEST(TimeTexts, AnAgeIsToldInItsLargestUnit) {
  MissingAssets missing;
  Texts texts(files::program_folder() / "assets/texts", missing);
  texts.set_language(Language::international);

  EXPECT_EQ(passed_time(texts, 0, 90'061), "1d ago");
  EXPECT_EQ(passed_time(texts, 0, 3599), "59m ago");
  // The moment lies 60 seconds after the present one, and the age stops at 0 instead of going
  // negative.
  EXPECT_EQ(passed_time(texts, 100, 40), "0s ago");
  // Units between the largest and the smallest are written even when they are 0, and each unit
  // ends with a space, the last one too.
  EXPECT_EQ(newTransferTime(texts, 86'461), "1d 0h 1m 1s ");
  EXPECT_EQ(transferTimeShort(texts, 86'399), "23h 59m ");
  EXPECT_EQ(transferTimeShort(texts, 86'400), "1d 0h ");
  EXPECT_EQ(transferTimeShort(texts, 0), "0h 0m ");
}

TEST(ColorCodes, ReadOnlyWhatIsHexadecimal) {
  EXPECT_EQ(hexToCmyk("EAD292"), rgb(0xead292));
  // Three-digit short forms are not accepted.
  EXPECT_EQ(hexToCmyk("fff"), std::nullopt);
  // The last two digits, the opacity, do not change the colour.
  EXPECT_EQ(color("#ead292ff"), rgb(0xead292));
  EXPECT_THAT(hexToTable("0108030e04"), ElementsAre(1, 8, 3, 14, 4));
  // Digits are read in pairs, and reading ends at the first pair that is not hexadecimal. What
  // came before is kept.
  EXPECT_THAT(hexToTable("ff-1"), ElementsAre(255));
  EXPECT_EQ(tableToHex({1, 8, 3, 14, 4}), "0108030E04");
}

TEST(PlainTexts, AnAddressNeedsANameADomainAndAnEnding) {
  for (const char* text : {"a@bc.de", "write to a@bc.de now", "@@a@bc.d.e"}) EXPECT_TRUE(check_email(text)) << text;
  for (const char* text : {"", "@bc.de", "a @bc.de", "a@b.de", "a@bc.d", "a@bcde"}) {
    EXPECT_FALSE(check_email(text)) << text;
  }
}

TEST(Base64, FollowsTheStandardAndReadsLeniently) {
  const struct {
    std::string_view bytes, text;
  } cases[] = {{"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
               {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xff\xfe", "//4="},
               {"Man", "TWFu"}, {"Ma", "TWE="}};
  for (const auto& c : cases) {
    EXPECT_EQ(b64(c.bytes), c.text);
    EXPECT_EQ(unb64(c.text), c.bytes);
  }
  EXPECT_EQ(unb64("Zm9v\r\nYg"), "foob");  // No padding, a line break.
  // Characters outside the alphabet are skipped, wherever they stand.
  EXPECT_EQ(unb64("TW*F\nu"), "Man");
  EXPECT_EQ(unb64("TWE"), "Ma");            // The incomplete last byte is dropped.
  EXPECT_EQ(unb64("a+b/"), unb64("a b/"));  // A form body turns "+" into a space.
}

TEST(Base64, RoundTripsAnyBytesThroughAFormBody) {
  // The length 4 is given because a plain C string would end at the zero byte.
  for (const std::string& text :
       std::vector<std::string>{"", "a", "ab", "abc", "go 120:480", "Привет, مرحبا", std::string("\xff\xfe\x00z", 4)}) {
    EXPECT_EQ(unb64(b64(text)), text);
    std::string spaced = b64(text);
    std::ranges::replace(spaced, '+', ' ');  // A form decoder's doing.
    EXPECT_EQ(unb64(spaced), text);
  }
}

TEST(Collections, KeepTheNewestAndWhatLiesBetween) {
  std::vector list{1, 2, 3, 4, 5};
  // Drops from the front, so the 2 elements that stay are the last ones.
  castrator(list, 2);
  EXPECT_THAT(list, ElementsAre(4, 5));

  const ItemCounts items{{0, 1}, {40, 2}, {1000, 3}};
  // Both ends are left out: of the keys 0, 40 and 1000, only 40 lies between 0 and 1000.
  EXPECT_EQ(sort_to_range(items, 0, 1000), (ItemCounts{{40, 2}}));
  EXPECT_TRUE(sort_to_range(items, 40, 40).empty());
}

TEST(Lines, AnAngleCountsClockwiseFromUp) {
  // The y axis points down, so {0, -1} is straight up.
  EXPECT_NEAR(get_angle({0, 0}, {0, -1}), 0, 1e-9);
  EXPECT_NEAR(get_angle({0, 0}, {1, 0}), 90, 1e-9);
  // Left is 270 and not -90.
  EXPECT_NEAR(get_angle({0, 0}, {-1, 0}), 270, 1e-9);
}

}  // namespace
}  // namespace brisolt
