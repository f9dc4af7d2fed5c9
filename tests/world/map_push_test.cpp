/*
 * Checks how a pushed map record is read and how moving or hostile objects are presented. The
 * first tests decode short JSON records into objects or into nothing; the others call the pure
 * functions for headings, sprites and danger classes with values at their borders.
 */
#include "world/rules/map_push.h"

#include <gtest/gtest.h>

#include "world/rules/danger.h"
#include "world/rules/facing.h"

namespace brisolt {
namespace {

// Supplies a valid place, so that whether an object comes out depends on the given fields alone.
std::optional<MapObject> decode(const std::string& fields) {
  return decode_map_object(Json::parse(R"({"d":{"x":10,"y":20},)" + fields + "}"));
}

// Code b picks the kind, and some kinds need a second field. With b 10, an a of 0 means a mob and
// 5 an army, but without a nothing is drawn. With b 100 a missing n is allowed and means armies.
// Numbers may arrive as strings. A record without a full place, or one that isn't an object, gives
// nothing.
TEST(MapPush, ARecordIsDrawnAsWhatItsCodesSayOrNotAtAll) {
  const std::pair<const char*, std::optional<ObjectKind>> cases[] = {
      {R"("b":10,"a":5)", ObjectKind::army},
      {R"("b":"10","a":0)", ObjectKind::mob},
      {R"("b":10)", std::nullopt},
      {R"("b":100,"n":0)", ObjectKind::battle_mob},
      {R"("b":100)", ObjectKind::battle_army},
      {R"("b":20,"n":6)", ObjectKind::mini_mine},
      {R"("b":20,"n":7)", std::nullopt},
      {R"("b":30,"n":0)", std::nullopt},
      {R"("b":90,"a":1)", std::nullopt},
      {R"("a":1)", std::nullopt},
  };
  for (const auto& [fields, kind] : cases) {
    const auto object = decode(fields);
    EXPECT_EQ(object ? std::optional(object->type) : std::nullopt, kind) << fields;
  }
  EXPECT_FALSE(decode_map_object(Json::parse(R"({"a":1,"b":1,"d":{"x":1}})")));
  EXPECT_FALSE(decode_map_object(Json::parse("false")));
}

// Zero stands for a missing value, while an empty flag is kept as present although has_flag denies
// it. The tag remains text, so "007" keeps its zeros.
TEST(MapPush, AFlagOrTagOfZeroIsNoneButAnEmptyFlagIsThere) {
  const MapObject none = decode(R"("b":40,"fl":0,"al":0)").value();
  EXPECT_FALSE(none.flag);
  EXPECT_EQ(none.alias, "");

  const MapObject empty = decode(R"("b":40,"fl":"","al":"007")").value();
  EXPECT_EQ(empty.flag, "");
  EXPECT_FALSE(empty.has_flag());
  EXPECT_EQ(empty.alias, "007");
}

// The "a" inside the list keeps its short name, and a key that is already long passes through
// unchanged.
TEST(MapPush, OnlyTheOuterKnownKeysAreSpeltOut) {
  EXPECT_EQ(spell_out_keys(Json::parse(R"({"a":3,"ar":[{"a":4}],"total_load":50})")),
            Json::parse(R"({"id":3,"armies":[{"a":4}],"total_load":50})"));
}

// The y axis points down, so (0, -3) is up and gives 0, and (-1, 1) is down to the left and gives
// 225. Without movement the heading is 0.
TEST(Facing, HeadingsRunClockwiseFromUp) {
  EXPECT_EQ(get_angle_army({0, 0}), 0);
  EXPECT_EQ(get_angle_army({0, -3}), 0);
  EXPECT_DOUBLE_EQ(get_angle_army({2, 0}), 90);
  EXPECT_DOUBLE_EQ(get_angle_army({-1, 1}), 225);
}

// Army sprites are 30 degrees apart and lean by half of what is left over. 15 still takes sprite 0
// and tilts by 7.5; 15.5 takes 30 and tilts by -7.25. On the left side the sprite is mirrored: 200
// is drawn as 160, so 150 with a tilt of -5. At 350 it is simply upright. Rebels and caravans tilt
// by other rules.
TEST(Facing, TheFirstDirectionWithinHalfAStepIsDrawn) {
  const auto drawn = [](const Facing& facing) { return std::tuple(facing.sprite_angle, facing.mirror, facing.tilt); };
  EXPECT_EQ(drawn(army_facing(15)), std::tuple(0, 1, 7.5));
  EXPECT_EQ(drawn(army_facing(15.5)), std::tuple(30, 1, -7.25));
  EXPECT_EQ(drawn(army_facing(200)), std::tuple(150, -1, -5));
  EXPECT_EQ(drawn(army_facing(350)), std::tuple(0, 1, 0));
  EXPECT_EQ(drawn(rebel_facing(10)), std::tuple(0, 1, 0));
  EXPECT_EQ(drawn(rebel_facing(15)), std::tuple(30, 1, -15));
  EXPECT_EQ(drawn(caravan_facing(10)), std::tuple(0, 1, 10));
}

// The foe's strength is set against one's own: 79 per cent is class 1 and 80 already class 2. 100
// against 75 is class 4, against 74 class 5. Two zeros count as equal, and the division must not
// be left to a zero or negative strength.
TEST(Danger, ClassesFollowTheFoesLead) {
  for (const auto& [foe, own, expected] :
       {std::tuple(79, 100, 1), {80, 100, 2}, {100, 100, 3}, {100, 75, 4}, {100, 74, 5}, {0, 0, 3}, {50, -1, 5}}) {
    EXPECT_EQ(danger_class(foe, own), expected) << foe << " against " << own;
  }
}

}  // namespace
}  // namespace brisolt
