/*
 * Checks the alliance rules as plain functions over small records, with no game or screen running.
 * Ranks come first, since the card views, member buttons and request lists depend on them;
 * founding, flags, battles, settings and science follow. Most tests walk a table of inputs and
 * expected results placed on both sides of a limit. Where a rule reports one fault out of several,
 * the expected key also fixes the order of the checks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "alliance/rules/alliance_card.h"
#include "alliance/rules/alliance_settings.h"
#include "alliance/rules/battle_log.h"
#include "alliance/rules/flag_choice.h"
#include "alliance/rules/founding.h"
#include "alliance/rules/member_list.h"
#include "alliance/rules/roles.h"
#include "alliance/rules/science.h"
#include "core/state/config.h"
#include "core/state/record.h"

namespace brisolt {
namespace {

using testing::ElementsAre;
using enum Rank;

// Codes 29 and 15 both read as lord, so the way back from a rank has to settle on one code. An
// unknown number such as 6 gives no rank at all, which differs from 0, whose rank is free.
TEST(AllianceRoles, CodesAndRanksConvertBothWays) {
  const struct {
    int code;
    std::optional<Rank> rank;
  } cases[] = {{31, leader}, {29, lord}, {15, lord}, {7, baron}, {3, knight},
               {1, newbie},  {0, free},  {6, {}},    {16, {}},   {-1, {}}};
  for (const auto& [code, rank] : cases) EXPECT_EQ(c2s_right(PermissionCode{code}), rank) << code;
  EXPECT_EQ(s2c_right(lord), codes::lord);
  EXPECT_EQ(s2c_right(leader), codes::leader);
  EXPECT_EQ(s2c_right(free), codes::none);
}

TEST(AllianceRoles, ThePlayersOwnRankComesFromTheRecordBySavedUserId) {
  Config config;
  config.user_info.id = 7;
  EXPECT_EQ(get_alliance_right(config), free);
  EXPECT_EQ(get_alliance_right_user(config), std::nullopt);

  const auto received = read_as<Alliance>(Json::parse(R"({"id": 4, "permission": {"7": 3, "8": 31}})"));
  ASSERT_TRUE(received);
  // Writing the record out and reading it again stands for a save and a load. The JSON keys are
  // strings, yet user id 7 must still find its entry "7" with code 3, a knight.
  config.alliance = read_as<Alliance>(Json::parse(to_json(*received))).value();
  EXPECT_EQ(get_alliance_right(config), knight);
  EXPECT_EQ(get_alliance_right_user(config), codes::knight);

  // A code that c2s_right cannot place counts as free here, so callers get a rank even from a
  // damaged record.
  config.alliance.permission[7] = -5;
  EXPECT_EQ(get_alliance_right(config), free);
}

// The alliance ids decide first: a viewer without an alliance is neutral and one from another
// alliance is an enemy. The right on the card matters once the ids match. Seeing the boss view
// does not imply editing, as old_lord, baron and outsider show.
TEST(AllianceCardView, FollowsTheViewersStanding) {
  Config config;
  AllianceCard card{.id = 4};
  EXPECT_EQ(card_view(config, card), CardView::neutral);
  config.alliance.id = 4;
  const struct {
    PermissionCode right;
    CardView view;
    bool edits;
  } cases[] = {{codes::leader, CardView::allies_boss, true},    {codes::lord, CardView::allies_boss, true},
               {codes::old_lord, CardView::allies_boss, false}, {codes::baron, CardView::allies_boss, false},
               {codes::outsider, CardView::allies_boss, false}, {codes::knight, CardView::allies_member, false},
               {codes::newbie, CardView::allies_member, false}};
  for (const auto& [right, view, edits] : cases) {
    card.right = right;
    EXPECT_EQ(card_view(config, card), view) << right.value;
    EXPECT_EQ(may_edit_card(card), edits) << right.value;
  }
  card.id = 5;
  EXPECT_EQ(card_view(config, card), CardView::enemy);
  EXPECT_THAT(card_buttons(CardView::enemy),
              ElementsAre(ElementsAre(CardButton::members), ElementsAre(CardButton::science)));
}

TEST(AllianceCardView, CastleLevelIsOneWithoutACastle) {
  Config config;
  EXPECT_EQ(castle_level(config), 1);
  // The castle is found by its name, so the key 3 has no special meaning.
  config.buildings[3] = {.id = 3, .name = "castle", .level = 8};
  EXPECT_EQ(castle_level(config), 8);
}

// The default id 100 differs from the viewer's id 1 in actions(), so an entry is somebody else
// unless a test says otherwise.
MemberEntry entry(Rank rank, Id id = 100) { return {.name = "m", .right = rank, .id = id}; }

std::vector<MemberAction> actions(const MemberEntry& entry, Rank viewer, bool own = true, Id player = 1) {
  std::vector<MemberAction> found;
  for (const MemberButton& button : member_buttons(entry, viewer, own, player)) found.push_back(button.action);
  return found;
}

// A viewer acts on ranks below his own: a lord gets info alone for another lord, while a leader
// may move or remove one. A newbie has no down button because no member rank lies beneath. A
// request, ranked free, is answered from baron upwards, and an alliance that is not the viewer's
// own offers info alone.
TEST(MemberButtons, FollowTheRoleTable) {
  using enum MemberAction;
  EXPECT_THAT(actions(entry(leader), lord), ElementsAre(info));
  EXPECT_THAT(actions(entry(lord), lord), ElementsAre(info));
  EXPECT_THAT(actions(entry(lord), leader), ElementsAre(info, down, del));
  EXPECT_THAT(actions(entry(baron), lord), ElementsAre(info, up, down, del));
  EXPECT_THAT(actions(entry(newbie), baron), ElementsAre(info, up, del));
  EXPECT_THAT(actions(entry(knight), baron), ElementsAre(info, up, down, del));
  EXPECT_THAT(actions(entry(baron), baron), ElementsAre(info));
  EXPECT_THAT(actions(entry(knight), leader, false), ElementsAre(info));
  EXPECT_THAT(actions(entry(free), baron), ElementsAre(info, accept, reject));
  EXPECT_THAT(actions(entry(free), knight), ElementsAre(info));
  // The entry's id equals the viewer's, so he sees himself and is offered leave.
  EXPECT_THAT(actions(entry(leader, 1), leader), ElementsAre(info, leave));

  for (const Rank viewer : {leader, lord, baron}) {
    for (const Rank rank : {leader, lord, baron, knight, newbie, free}) {
      std::set<Corner> corners;
      // When the ranks match, the entry takes the viewer's own id, so that his own buttons are
      // covered too. The insertion reports false if two buttons of one entry share a corner, where
      // one would cover the other.
      for (const MemberButton& button : member_buttons(entry(rank, rank == viewer ? 1 : 100), viewer, true, 1)) {
        EXPECT_TRUE(corners.insert(button.corner).second);
      }
    }
  }
}

TEST(MemberEntries, RequestsFollowTheMembersOnlyForThoseWhoAnswerThem) {
  // Cy has id 12 and no permission entry, which makes him a newbie. The request comes from user
  // 20, who has no profile here, so its entry falls back to the name "Name" and keeps the request
  // id 90.
  const MemberRoll roll{.profiles = {{"Ana", 2, 10}, {"Bo", 3, 11}, {"Cy", 1, 12}},
                        .permission = {{10, 31}, {11, 29}},
                        .requests = {{.id = 90, .owner = 20, .target = 4}}};
  const auto ranks = [](const std::vector<MemberEntry>& entries) {
    std::vector<Rank> found;
    for (const MemberEntry& entry : entries) found.push_back(entry.right);
    return found;
  };
  EXPECT_THAT(ranks(member_entries(roll, baron, true)), ElementsAre(leader, lord, newbie, free));
  EXPECT_THAT(ranks(member_entries(roll, knight, true)), ElementsAre(leader, lord, newbie));
  EXPECT_THAT(ranks(member_entries(roll, leader, false)), ElementsAre(leader, lord, newbie));

  const auto entries = member_entries(roll, leader, true);
  EXPECT_EQ(entries.back().name, "Name");
  EXPECT_EQ(entries.back().request, 90);
  EXPECT_EQ(member_blocks(entries)[0].front()->name, "Ana");
}

// The row with "Oa" and "OA" is too short in both name and tag and gets err3, so the name is
// tested before the tag. A purse of exactly 50000 suffices and 49999 does not.
TEST(Founding, RulesAreTestedInOrder) {
  // Each of these letters takes two bytes in UTF-8, so the name has 60 bytes but 30 letters. It
  // passes while 31 letters fail, which shows that the limit counts letters.
  const std::string thirty_letters = [] {
    std::string name;
    for (int i = 0; i < 30; ++i) name += "ж";
    return name;
  }();
  const struct {
    std::string flag, name, tag;
    Amount gold;
    std::optional<std::string_view> fault;
  } cases[] = {
      {"010B040802", "Oak", "OAK", 50000, {}},      {"010B040802", thirty_letters, "a1Z", 50000, {}},
      {"010B04080", "Oak", "OAK", 50000, "err8"},   {"010B040802", thirty_letters + "ж", "OAK", 50000, "err2"},
      {"010B040802", "Oa", "OA", 50000, "err3"},    {"010B040802", "Oak", "OA", 50000, "err4"},
      {"010B040802", "Oak", "ж", 50000, "err4"},    {"010B040802", "Oak", "O-K", 50000, "err5"},
      {"010B040802", "Oak", "OAK", 49999, "err10"},
  };
  for (const auto& [flag, name, tag, gold, fault] : cases) EXPECT_EQ(founding_fault(flag, name, tag, gold), fault);

  // This filter runs while the tag is being typed, so two letters are allowed here although
  // founding with two is refused.
  EXPECT_TRUE(may_type_tag("aB"));
  EXPECT_FALSE(may_type_tag("a b"));
  EXPECT_FALSE(may_type_tag("abcd"));
  EXPECT_EQ(founding_refusal(41), "wrong_name");
  // A refusal without a code still needs a message and gets the general one.
  EXPECT_EQ(founding_refusal(std::nullopt), "create_alliance4");
}

// Steps wrap at both ends and pass over the colour that the other part uses. From canvas colour 15
// a step up wraps to 1, which the emblem holds, so it lands on 2; from 1 a step down wraps to 15
// and, if that is taken, goes on to 14. With the emblem at 3 it stops at 15.
TEST(FlagChoice, StepsGoRoundAndSkipTheOtherColour) {
  using enum FlagPart;
  const struct {
    FlagPart part;
    int direction;
    int canvas_color, emblem_color;
    int value_before, value_after;
  } cases[] = {
      {canvas_color, 1, 15, 1, 15, 2}, {canvas_color, -1, 1, 15, 1, 14}, {canvas_color, -1, 1, 3, 1, 15},
      {canvas, 1, 1, 2, 2, 1},         {emblem, 1, 1, 2, 30, 1},         {zoom, -1, 1, 2, 1, 4},
  };
  for (const auto& [part, direction, canvas_color, emblem_color, before, after] : cases) {
    FlagChoice choice{{.canvas_color = canvas_color, .emblem_color = emblem_color}};
    choice[part] = before;
    choice.step(part, direction);
    EXPECT_EQ(choice[part], after) << static_cast<int>(part) << " from " << before;
  }

  // The code is five pairs of hex digits: canvas, canvas colour, emblem, emblem colour and zoom.
  // Here 0E is 14.
  const FlagChoice start = FlagChoice::from("0108030E04", {});
  EXPECT_EQ(start.code, (FlagCode{.canvas = 1, .canvas_color = 8, .emblem = 3, .emblem_color = 14, .zoom = 4}));
  // The pair 10 is 16 in decimal, one past the last colour, so the whole code is dropped for the
  // fallback flag.
  EXPECT_EQ(FlagChoice::from("0110030E04", {.canvas = 2}).code.canvas, 2) << "a colour outside the list";
  EXPECT_EQ((FlagCode{.canvas = 2, .canvas_color = 12, .emblem = 30, .emblem_color = 1, .zoom = 3}).hex(),
            "020C1E0103");
}

TEST(FlagChoice, ARandomFlagHasTwoColoursAndSavingNeedsAChangeAndRubies) {
  Random random(7);
  FlagChoice choice;
  for (int draw = 0; draw < 200; ++draw) {
    choice.draw_at_random(random);
    EXPECT_NE(choice.code.canvas_color, choice.code.emblem_color);
    EXPECT_TRUE(parse_flag_code(choice.code.hex()));
  }
  const FlagCode start;
  FlagChoice stepped{start};
  EXPECT_FALSE(may_save_flag(start, stepped.code, 10'000));
  stepped.step(FlagPart::zoom, 1);
  EXPECT_TRUE(may_save_flag(start, stepped.code, flag_change_price));
  EXPECT_FALSE(may_save_flag(start, stepped.code, flag_change_price - 1));
  // Stepping back restores the starting code, and saving is refused however many rubies there are:
  // the two codes are compared, not the steps taken.
  stepped.step(FlagPart::zoom, -1);
  EXPECT_FALSE(may_save_flag(start, stepped.code, 10'000));
}

// The battles "a" and "b" share date 100 and must keep the order they came in, so the sort has to
// be stable.
TEST(BattleLog, OldestFirstAndAgesInFixedWords) {
  const auto sorted =
      oldest_first({{.date = 100, .att = "a"}, {.date = 300}, {.date = 200}, {.date = 100, .att = "b"}});
  std::vector<std::pair<Seconds, std::string>> order;
  for (const AllianceBattle& battle : sorted) order.emplace_back(battle.date, battle.att);
  EXPECT_THAT(order, ElementsAre(std::pair<Seconds, std::string>{100, "a"}, std::pair<Seconds, std::string>{100, "b"},
                                 std::pair<Seconds, std::string>{200, ""}, std::pair<Seconds, std::string>{300, ""}));

  // Ages are cut down to whole units, never rounded: 3599 / 60 gives 59 minutes and 86399 / 3600
  // gives 23 hours. An age below zero reads like one under a minute.
  const struct {
    Seconds age;
    const char* english;
  } cases[] = {{-5, "< min ago"},    {59, "< min ago"},      {60, "1 min ago"},    {3599, "59 min ago"},
               {3600, "1 hour ago"}, {86399, "23 hour ago"}, {86400, "1 day ago"}, {172800, "2 day ago"}};
  for (const auto& [age, english] : cases) EXPECT_EQ(battle_age(age, false), english) << age;
  EXPECT_EQ(battle_age(7200, true), "2 ساعت قبل");

  // A battle is won when the viewer's side, ally, equals win, whether that side attacked or
  // defended.
  const AllianceBattle defended{.ally = "def", .win = "def"};
  EXPECT_TRUE(defended.won());
  EXPECT_FALSE(defended.attacked());
  EXPECT_FALSE((AllianceBattle{.ally = "att", .win = "def"}).won());
}

TEST(AllianceSettings, TaxesAndLevelsStepWithinTheirBounds) {
  // The tax label keeps one decimal even for whole numbers, and the flag moves the percent sign to
  // the front. short_decimal drops the empty decimal instead.
  EXPECT_EQ(tax_label(2, false), "2.0%");
  EXPECT_EQ(tax_label(2.5, false), "2.5%");
  EXPECT_EQ(tax_label(10, false), "10.0%");
  EXPECT_EQ(tax_label(2, true), "%2.0");
  EXPECT_EQ(short_decimal(3), "3");

  // changed() compares value with committed, so a step up and a step down leave nothing to save.
  // Steps of 0.5 are exact in binary, which lets the test compare for equality.
  Stepper tax{.low = tax_low, .high = tax_high, .step = tax_step, .committed = 0, .value = 0};
  EXPECT_FALSE(tax.may_lower());
  tax.move(1);
  EXPECT_TRUE(tax.changed());
  EXPECT_EQ(tax.value, 0.5);
  tax.move(-1);
  EXPECT_FALSE(tax.changed());
  tax.value = 10;
  EXPECT_FALSE(tax.may_raise());
}

TEST(AllianceSettings, TransfersAreCheckedInOrder) {
  // The whole balance of 1000 may be sent, and so may 0. Twenty nines overflow a 64-bit integer,
  // but they must read as too much (err2) and not as a malformed number (err1).
  const struct {
    const char* amount;
    std::optional<Id> receiver;
    std::optional<std::string_view> fault;
  } cases[] = {{"", 4, "err1"},     {"12.5", 4, "err1"},  {"1a", 4, "err1"}, {"1000", 4, {}},
               {"1001", 4, "err2"}, {"1000", {}, "err3"}, {"0", 4, {}},      {"99999999999999999999", 4, "err2"}};
  for (const auto& [amount, receiver, fault] : cases)
    EXPECT_EQ(transfer_fault(amount, 1000, receiver), fault) << amount;

  const auto sorted = by_name({{"bob", 1, 1}, {"Alice", 1, 2}, {"Zed", 1, 3}});
  // Names compare by character code, so capitals come before small letters and "Zed" precedes
  // "bob".
  EXPECT_EQ(sorted[0].nickName + sorted[1].nickName + sorted[2].nickName, "AliceZedbob");
}

TEST(AllianceSettings, TheLogIsNewestFirstAndSkipsUnknownTypes) {
  const LogWords words{.trn = " gave ",
                       .gold2 = " gold",
                       .log4_before = " made ",
                       .log4_after = " a ",
                       .set_taxes = " set the tax to ",
                       .log9 = "Treasury ",
                       .ranks = {"Leader", "Lord", "Baron"}};
  // The entries go in oldest first and come out reversed, without the one of type 10. In type 4
  // the parameter is a permission code, so 29 becomes "Lord"; in type 1 it is gold, so 12345
  // shortens to 12.3k.
  const std::string text = log_text({{.type = 1, .sender = "A", .accept = "B", .param = 12345},
                                     {.type = 10, .sender = "X"},
                                     {.type = 4, .sender = "C", .accept = "D", .param = 29},
                                     {.type = 6, .sender = "E", .param = 2.5},
                                     {.type = 9, .param = 300}},
                                    words);
  const std::vector<std::string> expected{"Treasury +300 gold", "E set the tax to 2.5%", "C made D a Lord",
                                          "A gave B 12.3k gold"};
  std::size_t line = 0;
  // Each line must end in a line break to be visited. What stands before "] " is not compared, and
  // the ASSERT keeps expected[line] inside the vector.
  for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1, ++line) {
    ASSERT_LT(line, expected.size());
    EXPECT_TRUE(text.substr(start, end - start).ends_with("] " + expected[line])) << text.substr(start, end - start);
  }
  EXPECT_EQ(line, expected.size());
  EXPECT_TRUE(log_text({}, words).empty());
}

// Being listed in the record is what makes a science available: 81 at level 0 counts as enabled,
// while 2 is missing and gives none.
TEST(Science, RowsTakeTheirStateFromTheMergedRecord) {
  ScienceRecord record;
  merge(Json::parse(R"({"science": {"1": 2, "51": 5, "81": 0}, "queue": 0, "points": 40})"), record);
  EXPECT_EQ(science_state(record, 1), ScienceState::enable);
  EXPECT_EQ(science_state(record, 2), ScienceState::none);
  EXPECT_EQ(science_state(record, 51), ScienceState::full);

  // While 81 is under study the others are disabled, so 1 changes although its own level did not.
  merge(Json::parse(R"({"queue": 81, "time": 500})"), record);
  EXPECT_EQ(record.points, 40) << "a field that the reply lacks keeps its value";
  EXPECT_EQ(science_state(record, 81), ScienceState::in_process);
  EXPECT_EQ(science_state(record, 1), ScienceState::disable);
  // A full science stays full even when the queue names it, so the level is tested before the
  // queue.
  record.queue = 51;
  EXPECT_EQ(science_state(record, 51), ScienceState::full);
  merge(Json::parse(R"({"queue": 0})"), record);
  EXPECT_EQ(science_state(record, 81), ScienceState::enable);
}

TEST(Science, DurationsDonorsAndSounds) {
  const DurationWords words{"s", "m", "h", "d"};
  const struct {
    Seconds time;
    const char* text;
  } cases[] = {{59, "59s"},        {60, "1m 0s"},    {3599, "59m 59s"}, {3600, "1h 0m"},
               {86399, "23h 59m"}, {86400, "1d 0h"}, {90000, "1d 1h"},  {1000, "16m 40s"}};
  // The two largest units are shown, the second even when it is zero, and seconds stand alone
  // below a minute. 90000 is 86400 + 3600, hence "1d 1h".
  for (const auto& [time, text] : cases) EXPECT_EQ(study_duration(time, words), text) << time;

  const auto week = read_as<Table<std::string, Amount>>(Json::parse(R"({"007": 5, "b": 9, "c": 5, "d": 12})"));
  const auto prev = read_as<Table<std::string, Amount>>(Json::parse(R"({"b": 3, "z": 40})"));
  ASSERT_TRUE(week && prev);
  // Rows follow this week's amounts from the highest down, with last week's amount beside them or
  // 0 if there was none. "z" gave last week alone and gets no row. The key "007" must stay text,
  // or its zeros would be lost.
  const auto rows = donor_rows(*week, *prev);
  std::vector<std::pair<std::string, Amount>> shown;
  for (const DonorRow& row : rows) shown.emplace_back(row.name, row.prev);
  EXPECT_THAT(shown, ElementsAre(std::pair<std::string, Amount>{"d", 0}, std::pair<std::string, Amount>{"b", 3},
                                 std::pair<std::string, Amount>{"007", 0}, std::pair<std::string, Amount>{"c", 0}));

  EXPECT_EQ(donation_sound(2), "ui/donate2.mp3");
  EXPECT_EQ(donation_sound(std::nullopt), "ui/donate3.mp3");
  EXPECT_EQ((DonationOption{.upoints = 5}).price(), 0);
  // Compares the characters, since comparing C strings with EXPECT_EQ would compare pointers.
  EXPECT_STREQ((DonationOption{.upoints = 5}).currency(), "ruby");
}

}  // namespace
}  // namespace brisolt
