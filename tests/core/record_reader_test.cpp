/*
 * Reads JSON into typed records and mostly writes them back, so that one string shows which fields
 * were taken, which kept their defaults and which were left out. The reader drops what does not
 * fit and goes on, merging touches only what a message brings, and the printer hides secrets.
 */
#include <gtest/gtest.h>

#include "core/helpers/record_printer.h"
#include "core/state/record.h"

namespace brisolt {
namespace {

struct Ship {
  Id id = 0;
  int crew = 3;
  std::string name;
  std::optional<Seconds> returns;
  std::map<int, Amount> cargo;
  // Fields that the record does not name land here and are written back, as "mast" is below.
  UnknownFields unknown;

  void fields(auto& field) {
    field("id", id);
    field("crew", crew);
    field("name", name);
    field("returns", returns);
    field("cargo", cargo);
  }
};

template <typename T>
std::string through(std::string_view json) {
  return to_json(read_as<T>(Json::parse(json)));
}

TEST(RecordReader, TakesWhatItCanAndTreatsTheRestAsAbsent) {
  // Key "007" reads as 7, while "x" is no number and {} no amount, so both entries go. A crew of
  // 3000000000 does not fit an int and leaves the default 3. An empty list passes for an empty
  // record, but a filled one gives none.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"id":"12","name":404,"cargo":[]})", R"({"cargo":{},"crew":3,"id":12,"name":"404"})"},
      {R"({"cargo":{"007":"5","x":1,"2":{}}})", R"({"cargo":{"7":5},"crew":3,"id":0,"name":""})"},
      {R"({"id":1e300,"crew":3000000000,"name":[],"returns":"nan"})", R"({"cargo":{},"crew":3,"id":0,"name":""})"},
      {R"({"mast":{"a":[1]},"returns":9})", R"({"cargo":{},"crew":3,"id":0,"mast":{"a":[1]},"name":"","returns":9})"},
      {"[]", R"({"cargo":{},"crew":3,"id":0,"name":""})"},
      {"[1]", "null"},
      {"{", "null"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(through<Ship>(in), out) << in;
}

/// Each case is a double and the number that it reads as, or none where the reader leaves its target alone.
template <typename T>
void expect_whole_numbers(std::initializer_list<std::pair<double, std::optional<T>>> cases) {
  constexpr T untouched = 7;
  for (const auto& [in, out] : cases) {
    T value = untouched;
    EXPECT_EQ(record_detail::read_number(in, value), out.has_value()) << in;
    EXPECT_EQ(value, out.value_or(untouched)) << in;
  }
}

// The JSON layer takes no number beyond 9e15, so these reach the reader as a caller's own double would.
TEST(RecordReader, AWholeNumberIsTakenOnlyWhereItsTypeHoldsIt) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  constexpr double infinity = std::numeric_limits<double>::infinity();
  // INT64_MAX itself is no double: the nearest one below 2^63 is 1024 less, which is INT64_MAX -
  // 1023. Fractions go down and not towards zero, so -0.5 gives -1, which an unsigned type then
  // refuses.
  expect_whole_numbers<std::int64_t>({
      {0x1p63, {}},
      {0x1p63 - 1024, INT64_MAX - 1023},
      {-0x1p63, INT64_MIN},
      {-0x1p63 + 1024, INT64_MIN + 1024},
      {-0x1p63 - 2048, {}},
      {2.5, 2},
      {-0.5, -1},
      {nan, {}},
      {infinity, {}},
      {-infinity, {}},
  });
  expect_whole_numbers<int>(
      {{0x1p31, {}}, {0x1p31 - 0.5, INT32_MAX}, {-0x1p31, INT32_MIN}, {-0x1p31 - 1, {}}, {nan, {}}});
  expect_whole_numbers<std::uint64_t>({{0x1p64, {}}, {0x1p64 - 2048, UINT64_MAX - 2047}, {-0.5, {}}, {nan, {}}});
}

TEST(RecordReader, ATableComesAsAListOrAsAnObject) {
  using Fleet = std::map<Id, Ship>;
  // A ship in a list is filed under its own id, and the 4 is dropped because it is no ship.
  EXPECT_EQ(through<Fleet>(R"([{"id":9}, 4])"), through<Fleet>(R"({"9":{"id":9}})"));
  // Plain values are numbered from 1, and a null still uses up its number, so 7 comes third.
  EXPECT_EQ((through<std::map<int, int>>("[5,null,7]")), R"({"1":5,"3":7})");
  // Keys are ordered as numbers, 9 before 10, and "select" is left out.
  EXPECT_EQ(through<std::vector<int>>(R"({"10":2,"9":1,"select":3})"), "[1,2]");
}

TEST(RecordReader, MergingKeepsWhatTheMessageLeavesOut) {
  Ship ship{.id = 1, .name = "Gull", .returns = 50};
  merge(Json::parse(R"({"crew":8,"name":null})"), ship);
  EXPECT_EQ(to_json(ship), R"({"cargo":{},"crew":8,"id":1,"name":"Gull","returns":50})");
}

TEST(RecordReader, WhateverWasTakenInCanBeSavedAndReadBack) {
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_FALSE(Json::parse(nested(100'000)));

  // The object and its lists reach wire_depth together, and the two vectors below add two levels,
  // so reading back needs the larger file_depth.
  auto ship = read_as<Ship>(Json::parse(R"({"deep":)" + nested(Json::wire_depth - 1) + "}")).value();
  // The byte \xff is never valid UTF-8, yet what is written must parse again.
  ship.name = "broken \xff byte";
  EXPECT_TRUE(Json::parse(to_json(std::vector{std::vector{ship}}), Json::file_depth));
}

TEST(RecordPrinter, ShowsNoSecretAtAnyDepth) {
  // Under "battle_list" the secret is a key and not a value. The gold beside it must still show,
  // so hiding everything would not pass.
  const std::string printed = pt(Json::parse(R"({"did":"SECRET","list":[{"login":"SECRET","password":{"a":"SECRET"}}],
      "battle_list":{"SECRET":{"gold":77}}})"));
  EXPECT_EQ(printed.find("SECRET"), std::string::npos) << printed;
  EXPECT_NE(printed.find("gold = 77,"), std::string::npos) << printed;
}

}  // namespace
}  // namespace brisolt
