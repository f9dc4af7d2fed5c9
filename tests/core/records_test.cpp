/*
 * Checks how the game's records are read from JSON and written back. Each test builds its own
 * records from short JSON texts, mostly through `parsed`, and shares nothing with the others.
 * Where a record is also passed through `saved_and_loaded`, the expectations run on the second
 * copy, so a field that either the writer or the reader drops shows up there.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/state/config.h"
#include "core/state/options.h"
#include "core/state/reference.h"

namespace brisolt {
namespace {

// The result is unwrapped without a check, so this suits only JSON that `T` accepts; refusals are
// tested by calling `update`, `read` or `replace` directly.
template <typename T>
T parsed(std::string_view json) {
  return read_as<T>(Json::parse(json)).value();
}

// The record becomes text and the text a new record, so the copy holds only what was really
// written.
template <typename T>
T saved_and_loaded(const T& record) {
  return parsed<T>(to_json(record));
}

TEST(Records, ATextIsWrittenAsTheJsonLibraryWritesIt) {
  // The text with a zero byte needs its length of 8, since a string made from the bare literal
  // would stop after "nul".
  for (const std::string& text :
       std::initializer_list<std::string>{"", "plain ASCII ~ 123", "a \"quote\"", "back\\slash", "line\nbreak", "tab\t",
                                          std::string("nul\0here", 8), "\x7f", "Привет", "معدن", "broken \xc3 UTF-8"}) {
    // No indentation and no escaping of non-ASCII letters. The `replace` handler matters for the
    // broken text: by default the library throws on invalid UTF-8 instead of substituting a
    // replacement character.
    EXPECT_EQ(json_string(text), nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))
        << text;
  }
}

TEST(Records, ThePlayersStateSurvivesItsFile) {
  const auto config = saved_and_loaded(parsed<Config>(R"({
    "sign_mode": "log_and_pas", "res": {"gold": "5000000000"}, "world": {"x": 7},
    "buildings": [{"id": 41, "slot": 3, "name": "forge", "level": 2, "state": 2, "banner": "red"}],
    "arms": {"list": [{"id": 8}, {"id": 9, "state": 41, "chunk": {"3": 20}}], "select": 2},
    "alliance": {"id": 4, "permission": {"77": 29}},
    "tasks": {"special": {"task_list": [{"id": "vip_2", "progress": {"cur": 3}, "rewarded": true}]}}})"));

  EXPECT_EQ(config.sign_mode, SignMode::log_and_pas);
  // The amount arrives as a string and doesn't fit in 32 bits, so this covers both the conversion
  // and the width.
  EXPECT_EQ(config.res.of("gold"), 5'000'000'000);
  EXPECT_EQ(config.world.x, 7);
  // The JSON gives `x` alone; a field that it leaves out keeps its default.
  EXPECT_EQ(config.world.pos, Config().world.pos);
  EXPECT_TRUE(config.buildings.at(41).is_running());
  // A field that the record doesn't know is kept under `unknown` and written out again with the
  // rest.
  EXPECT_EQ(config.buildings.at(41).unknown.at("banner").text(), "red");
  EXPECT_EQ(config.buildings.level_of("forge"), 2);
  // `select` counts from one: 2 picks the second army of the list, the one with the chunk.
  ASSERT_NE(config.arms.selected(), nullptr);
  EXPECT_EQ(config.arms.selected()->chunk.of(3), 20);
  EXPECT_EQ(meaning_of(config.arms.selected()->state.value()), ArmyState::IDLE);
  EXPECT_EQ(config.alliance.permission.of(77), 29);
  // The file's `cur` and `rewarded` end up in `p` and `r`, and must still be found there after the
  // round trip.
  EXPECT_EQ(config.tasks.special.task_list.at(0).p, 3);
  EXPECT_TRUE(config.tasks.special.task_list.at(0).r);
}

TEST(Records, LookUpsOutsideTheDataGiveNothing) {
  const auto config = parsed<Config>(R"({"arms": {"list": [{"id": 8}], "select": 3}})");
  // One army in the list and `select` at 3: past the end gives null, not the last army.
  EXPECT_EQ(config.arms.selected(), nullptr);
  EXPECT_EQ(config.buildings.at_slot(1), nullptr);
  EXPECT_EQ(config.res.of("ruby"), 0);

  const auto reference = parsed<Reference>(R"({"upgrades": {"forge": [{}, {}]}, "slots": [{"id": 1}]})");
  // "forge" has levels 0 and 1, so these are one below, one above and the largest int, which would
  // overflow if the look-up added to it.
  for (const int level : {-1, 2, std::numeric_limits<int>::max()})
    EXPECT_EQ(reference.upgrade("forge", level), nullptr);
  EXPECT_EQ(reference.upgrade("mill", 0), nullptr);
  EXPECT_EQ(reference.slots.get(0), nullptr);
  EXPECT_EQ(reference.res_id("wood"), std::nullopt);
}

TEST(Records, ItemsComeAsAWholeRecordOrAsABareMap) {
  auto items = parsed<Items>(R"({"items": {"30": 2}, "artifact": {"1000": 1750000000000}})");
  // A bare map replaces the counts as a whole, so item 30 is gone, but an update leaves the
  // artifacts alone.
  ASSERT_TRUE(items.update(Json::parse(R"({"40": 1})")));
  EXPECT_EQ(items.items, (ItemCounts{{40, 1}}));
  EXPECT_EQ(items.artifact.of(1000), 1'750'000'000'000);

  // A null is refused and changes nothing.
  EXPECT_FALSE(items.update(Json()));
  EXPECT_EQ(items.items.of(40), 1);

  // Unlike `update`, `read` starts the record afresh, so the same bare form empties the artifacts
  // too.
  ASSERT_TRUE(read(Json::parse(R"({"1": 5})"), items));
  EXPECT_EQ(items.items, (ItemCounts{{1, 5}}));
  EXPECT_TRUE(items.artifact.empty());
}

TEST(Records, AnUnusableLevelDoesNotShiftTheOthers) {
  Reference reference;
  // The null and the 7 can't be read as levels but still take up places 0 and 1, which keeps the
  // third entry at level 2.
  ASSERT_TRUE(reference.replace("upgrades", Json::parse(R"({"castle": [null, 7, {"upgradeTime": 90}]})")));
  // A refused table must leave the earlier one in place, as the look-ups below rely on it.
  EXPECT_FALSE(reference.replace("upgrades", Json::parse("3")));
  ASSERT_NE(reference.upgrade("castle", 2), nullptr);
  EXPECT_EQ(reference.upgrade("castle", 2)->upgradeTime, 90);
}

TEST(Records, AThingWornTwiceCountsTwice) {
  const auto reference = parsed<Reference>(
      R"({"things": {"5": {"bonusStr": "hospitalAmount", "bonus": 10}, "6": {"bonusStr": "industry", "bonus": 3}}})");
  // Thing 5 is worn in slots 3 and 4, once as a number and once as a string: 10 + 10 = 20. Thing 6
  // has another bonus, and "0" adds nothing.
  const auto things = parsed<Things>(R"({"slots": {"1": 6, "2": "0", "3": 5, "4": "5"}})");
  EXPECT_EQ(reference.worn_bonus(things, "hospitalAmount"), 20);
}

TEST(Records, StoredReportsKeepTheShapeOfTheirKind) {
  // The same keys hold plain numbers in a battle and maps by id in a raid, so the reader has to
  // choose the shape from the kind of report.
  const auto options = saved_and_loaded(parsed<Options>(R"({"battle_list": {"token": {
    "battles": [{"result": {"typeaction": 2, "exp": 15, "skin": 4}}],
    "activity": [{"result": {"typeaction": 20, "exp": {"7": 30}, "skin": {"7": 2}}}]}}})"));

  const BattleList& list = options.battle_list.at("token");
  EXPECT_EQ(list.battles.at(0).result.exp, 15);
  EXPECT_EQ(list.battles.at(0).result.skin, 4);
  EXPECT_EQ(list.activity.at(0).result.raid.exp.of(7), 30);
  EXPECT_EQ(list.activity.at(0).result.raid.skin.of(7), 2);
  // Neither is in the JSON: these are the defaults.
  EXPECT_EQ(options.volume, 100);
  EXPECT_EQ(options.markers.size(), 3);
}

}  // namespace
}  // namespace brisolt
