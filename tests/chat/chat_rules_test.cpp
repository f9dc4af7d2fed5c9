/*
 * Pins down the rules by which chat lines are read, ordered and shown, without any screen or
 * server. Lines are built by hand or parsed from JSON, and the rules that compare a line with
 * those already held take a list of pointers to them. The rest are rules on plain values: links
 * inside a text, name lengths, file names, line breaks and ages.
 */
#include "chat/rules/chat_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/state/json.h"

namespace brisolt {
namespace {

ChatLine line(std::int64_t date, std::string nm = "anna", std::string msg = "aGk=") {
  return {.date = date, .nm = std::move(nm), .msg = std::move(msg)};
}

// The pointers lead into the given vector, which has to outlive them and must not grow; that is
// why the tests keep it in a variable.
std::vector<const ChatLine*> pointers(const std::vector<ChatLine>& lines) {
  std::vector<const ChatLine*> out;
  for (const ChatLine& each : lines) out.push_back(&each);
  return out;
}

TEST(ChatRules, ATextWithInvalidBytesShowsTheReplacementMark) {
  // The byte ff cannot occur in UTF-8 and turns into U+FFFD, whose three bytes are ef bf bd; the
  // text around it stays.
  EXPECT_EQ(chat_text(b64("\xff ok")), "\xef\xbf\xbd ok");
  EXPECT_EQ(chat_text(b64("Привет")), "Привет");
}

TEST(ChatRules, AFetchSinceAMomentTakesOnlyWhatIsNew) {
  // The answers below fit one rule: a line is new if it is later than the oldest held one and is
  // not held itself. With nothing held, any line is new.
  const std::vector<ChatLine> held = {line(100), line(200, "boris"), line(200, "anna", "b2s=")};
  const auto rows = pointers(held);
  EXPECT_TRUE(is_new_line({}, line(5)));
  EXPECT_TRUE(is_new_line(rows, line(300)));
  EXPECT_FALSE(is_new_line(rows, line(200, "boris")));  // The newest again.
  EXPECT_TRUE(is_new_line(rows, line(200, "clara")));   // Same moment, another sender.
  EXPECT_FALSE(is_new_line(rows, line(100)));           // Older, and held.
  EXPECT_TRUE(is_new_line(rows, line(150)));            // Between two held lines.
  EXPECT_FALSE(is_new_line(rows, line(50)));            // Older than everything.
  const std::vector<ChatLine> same = {line(200, "a"), line(200, "b")};
  EXPECT_FALSE(is_new_line(pointers(same), line(200, "c")));  // No older line to tell it by.
}

TEST(ChatRules, ALateLineGoesAfterTheLastOlderOne) {
  const std::vector<ChatLine> held = {line(100), line(200), line(200, "b"), line(300)};
  const auto rows = pointers(held);
  EXPECT_EQ(place_of_line(rows, line(400)), 4);
  EXPECT_EQ(place_of_line(rows, line(250)), 3);
  // Only strictly older lines count, so a line dated 200 goes right after the one dated 100 and
  // before those of its own moment.
  EXPECT_EQ(place_of_line(rows, line(200, "c")), 1);
  EXPECT_EQ(place_of_line(rows, line(50)), 0);
}

TEST(ChatRules, MapLinksTakeTheFirstFormThatLiesOnTheMap) {
  struct Case {
    std::string text;
    std::optional<std::pair<std::int64_t, std::int64_t>> link;
    std::pair<std::int64_t, std::int64_t> segment = {};
  };
  // Coordinates start at 1 and may not pass 480 and 1920. A form that lies off the map gives way
  // to another one: "500:10 and 5,7" links to 5,7. In these cases an odd y gives the column x + 1,
  // and the rows 1 and 2 become 3 and 4.
  const std::vector<Case> cases = {
      {"meet at 12:30", {{12, 30}}, {12, 30}},
      {"x:7 y:1", {{7, 1}}, {8, 3}},
      {"x:7y:2", {{7, 2}}, {7, 4}},
      {"500:10", {}},
      {"0:5", {}},
      {"500:10 and 5,7", {{5, 7}}, {6, 7}},
      {"5,7 then BR#99", {{5, 7}}, {6, 7}},
      {"99999999999999999999999:5", {}},
      {"1234:5 then 4:5", {}},  // Only the first occurrence of a form counts.
  };
  for (const Case& each : cases) {
    const auto link = find_map_link(each.text, 480, 1920);
    // Stops the test when only one side has a link, so past the next line each.link has a value to
    // read.
    ASSERT_EQ(link.has_value(), each.link.has_value()) << each.text;
    if (!link) continue;
    EXPECT_EQ(std::pair(link->x, link->y), *each.link) << each.text;
    EXPECT_EQ(std::pair(link->column(), link->row()), each.segment) << each.text;
  }
}

// The digits must follow the mark directly. No digits, a space before them or a number too large
// to hold all give 0.
TEST(ChatRules, AReportLinkIsTheRunOfDigitsAfterItsMark) {
  EXPECT_TRUE(is_report_link("look BR#12"));
  EXPECT_FALSE(is_report_link("BR 12"));
  EXPECT_EQ(report_link_id("BR#4521"), 4521);
  EXPECT_EQ(report_link_id("5,7 then BR#99"), 99);
  EXPECT_EQ(report_link_id("BR#"), 0);
  EXPECT_EQ(report_link_id("BR# 12"), 0);
  EXPECT_EQ(report_link_id("BR#99999999999999999999999999"), 0);
}

// A figure beyond what its field holds reads as none, as a field of a record does.
TEST(ChatRules, ALineTakesWhatItsFieldsCanHold) {
  // The same 9e15 goes into two fields: uid holds it, ava does not. A number written as a string,
  // like lvl, is still read.
  const ChatLine read = read_chat_line(Json::parse(
      R"({"date": 1700000000000, "nm": "anna", "ava": 9e15, "lvl": "12", "vlvl": -9e15, "uid": 9e15, "type": "pmsg"})"));
  EXPECT_EQ(read.date, 1'700'000'000'000);
  EXPECT_EQ(read.ava, 0);
  EXPECT_EQ(read.lvl, 12);
  EXPECT_EQ(read.vlvl, 0);
  EXPECT_EQ(read.uid, 9'000'000'000'000'000);
  EXPECT_TRUE(read.is_private());
}

TEST(ChatRules, TextsAndNamesAtTheEdge) {
  EXPECT_TRUE(holds_right_to_left("سلام"));
  EXPECT_FALSE(holds_right_to_left("Привет 12"));
  EXPECT_EQ(nickname_band(3), 1);
  EXPECT_EQ(nickname_band(4), 2);
  EXPECT_EQ(nickname_band(11), 3);
  EXPECT_EQ(nickname_band(19), 4);
  EXPECT_EQ(nickname_band(20), 5);
  EXPECT_TRUE(is_plain_file_name("photo_12"));
  for (const char* name : {"", "..", "../x", "a/b", "/etc/passwd", "a\\b"}) EXPECT_FALSE(is_plain_file_name(name));
}

// The first number is the count of spaces that make room for the name, the second how many letters
// fit beside it. If either flag is set, a longer text breaks after those letters. The spaces lead
// when the flags agree and follow the first piece when they differ.
TEST(ChatRules, TheStripSplitsARightToLeftLineAfterWhatFitsBesideTheName) {
  EXPECT_EQ(strip_line("hello", 2, 3, false, false), "  hello");
  EXPECT_EQ(strip_line("abcde", 2, 3, true, false), "abc  \nde");
  EXPECT_EQ(strip_line("ab", 2, 3, true, false), "ab  ");
  EXPECT_EQ(strip_line("ab", 2, 3, false, true), "ab  ");
  EXPECT_EQ(strip_line("abcde", 2, 3, false, true), "abc  \nde");
  EXPECT_EQ(strip_line("abcde", 2, 3, true, true), "  abc\nde");
}

TEST(ChatRules, TheAgeOfAMessageTakesItsLargestUnit) {
  // A unit begins one second past its full length: 3600 is still 60 minutes, 3601 is 1 hour. One
  // or two days use the key "d1", three to seven "d2". Up to a minute, and at the far end, there
  // is a key but no number.
  const std::vector<std::tuple<std::int64_t, std::optional<std::int64_t>, std::string>> cases = {
      {-5, {}, "s"},      {60, {}, "s"},     {61, 1, "m"},         {3600, 60, "m"},
      {3601, 1, "h"},     {86'401, 1, "d1"}, {172'800, 2, "d1"},   {3 * 86'400, 3, "d2"},
      {604'800, 7, "d2"}, {604'801, 1, "w"}, {2'419'201, 1, "mn"}, {15'778'463, {}, "o"},
  };
  for (const auto& [ago, number, key] : cases) {
    const Age age = age_of(ago);
    EXPECT_EQ(age.number, number) << ago;
    EXPECT_EQ(age.key, key) << ago;
  }
}

}  // namespace
}  // namespace brisolt
