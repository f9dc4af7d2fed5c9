/*
 * Plays a town through server requests and checks both the replies and the state that the server
 * then holds. A fixture signs one player up, and its helpers turn a slot number into the building
 * id that most requests carry. Time passes in these tests by moving the fixture's clock, so a
 * building or training time is reached without waiting. Tests that start from a beginner's town
 * create their buildings first, while the others rely on those a veteran already has.
 */
#include "core/state/building.h"
#include "core/state/config.h"
#include "core/state/reference.h"
#include "military/rules/recruiting.h"
#include "server/server_fixture.h"
#include "server/tables/item_ids.h"
#include "town/rules/building_kinds.h"

namespace brisolt::server {
namespace {

using enum BuildingState;

class ServerTown : public ServerTest {
 protected:
  explicit ServerTown(Start start = Start::veteran) : ServerTest(start) {}

  // Looked up anew at each call, so it also gives the current player after a restart has loaded
  // the world again.
  Player& lord() { return player(anna); }
  // The result of the lookup is dereferenced unchecked, so the slot must already hold a building.
  Building& at(int slot) { return *lord().buildings.at_slot(slot); }
  Reply act(const Request& request, int slot, const FormFields& body = {}) {
    return ask(anna.did, request, body, at(slot).id);
  }
  // No building exists yet to give an id, so the slot itself goes where act() sends the building's
  // id.
  Reply create(int slot, std::string_view kind) {
    return ask(anna.did, cgi.building.create, {{"type", B2ID(kind)}}, slot);
  }
  // The clock counts in thousandths of a second: let_pass(5) advances it by 5000.
  void let_pass(Seconds time) { clock.advance(time * 1000); }
  // Units are not part of this text, so comparing two of them shows changes to buildings,
  // resources and items alone.
  std::string holdings() { return to_json(lord().buildings) + to_json(lord().res) + to_json(lord().items); }

  // Initialised after the base class, whose server must be there to take the sign-up.
  Guest& anna = join("anna");
};

class BeginnersTown : public ServerTown {
 protected:
  BeginnersTown() : ServerTown(Start::beginner) {}
};

TEST_F(BeginnersTown, TheFirstBuildingsAndTheCastlesUpgradeAreAffordableAndFreeToFinish) {
  // The order matters: the military centre must stand before the barracks, and each building is
  // finished before the next begins because only two may be under construction.
  for (const auto& [slot, kind] :
       {std::pair{21, "food_farm"}, {15, "guild_of_miners"}, {9, "militarycenter"}, {6, "barracks"}, {8, "hospital"}}) {
    ASSERT_TRUE(create(slot, kind).succeeded()) << kind;
    // At least 30 seconds remain, so the force that follows succeeds by finishing early and not
    // because the time has run out.
    EXPECT_GE(at(slot).timeFlag - clock.wall_seconds(), 30) << kind;
    ASSERT_TRUE(act(cgi.building.force, slot).succeeded()) << kind;
  }
  ASSERT_TRUE(act(cgi.building.upgrade, 1).succeeded());
  ASSERT_TRUE(act(cgi.building.force, 1).succeeded());
  EXPECT_EQ(lord().castle_level(), 2);
  EXPECT_EQ(at(21).state, IN_PRODUCES);
  EXPECT_EQ(at(6).state, IDLE);
}

TEST_F(BeginnersTown, ARefusedCreationGivesItsReason) {
  EXPECT_EQ(create(1, "food_farm").error(), 12);
  EXPECT_EQ(create(13, "food_farm").error(), 9) << "not on this slot";
  EXPECT_EQ(create(24, "food_farm").error(), 9) << "a closed slot";
  EXPECT_EQ(create(99, "food_farm").error(), 9);
  EXPECT_EQ(create(6, "barracks").error(), 9) << "no military centre";

  // The wood is taken away for one request and put back, so that the refusal with 11 comes from
  // the price and the creations below can still be paid.
  const Amount wood = std::exchange(lord().res["wood"], 0);
  EXPECT_EQ(create(19, "food_farm").error(), 11);
  lord().res["wood"] = wood;
  ASSERT_TRUE(create(8, "hospital").succeeded());
  // Only the hospital is under construction here, so this 7 comes from the limit of one hospital;
  // the 7 below comes with two constructions running.
  EXPECT_EQ(create(9, "hospital").error(), 7) << "one is enough";
  ASSERT_TRUE(create(19, "food_farm").succeeded());
  EXPECT_EQ(create(20, "food_farm").error(), 7) << "two are being built";
}

TEST_F(ServerTown, WhatTheRulesForbidIsRefusedAndCostsNothing) {
  // This running upgrade is what the cases on slot 8 need: a second upgrade, a force and the
  // boosts are refused for their own reasons, not for want of a construction.
  ASSERT_TRUE(act(cgi.building.upgrade, 8).succeeded());
  const auto& requests = cgi.building;
  const auto order = [](int type, Amount quantity) { return FormFields{{"type", type}, {"quantity", quantity}}; };
  const auto boosts = [](const char* list) { return FormFields{{"boost_list", list}}; };
  const std::tuple<const char*, const Request&, int, FormFields> cases[] = {
      {"above the castle", requests.upgrade, 15, {}},
      {"twice at once", requests.upgrade, 8, {}},
      {"a fixed building", requests.upgrade, 4, {}},
      {"too early to be free", requests.force, 8, {}},
      {"the castle", requests.destroy, 1, {}},
      {"the military centre", requests.destroy, 12, {}},
      {"an unripe crop", requests.collect, 19, {}},
      {"an empty chest", requests.collect, 3, {}},
      {"an idle foundry", requests.collect, 14, {}},
      {"a closed tier", requests.order, 14, order(8, 10)},
      {"cloth from a foundry", requests.order, 14, order(10, 10)},
      {"a negative order", requests.order, 14, order(7, -10)},
      {"beyond the capacity", requests.order, 14, order(7, 9'000'000'000'000'000)},
      {"another school's unit", requests.order, 6, order(9, 10)},
      {"half a worker", requests.order, 15, order(1, 30)},
      {"more items than held", requests.boostbuild, 8, boosts("101,1,102,99")},
      {"a negative count", requests.boostbuild, 8, boosts("101,-1")},
      {"a training speed-up", requests.boostbuild, 8, boosts("111,1")},
      {"a broken list", requests.boostbuild, 8, boosts("101,1,")},
      {"nothing to boost", requests.boostbuild, 14, boosts("101,1")}};

  // Taken after the upgrade was paid, so its price does not count as a difference.
  const std::string before = holdings();
  for (const auto& [what, request, slot, body] : cases) {
    EXPECT_EQ(act(request, slot, body).get<int>("success"), 0) << what;
    EXPECT_EQ(holdings(), before) << what;
  }
  // The id is that of anna's building, sent with another player's session.
  EXPECT_FALSE(ask(join("boris").did, requests.destroy, {}, at(14).id).succeeded());
}

TEST_F(ServerTown, AnUpgradeEndsByTheClockAcrossARestart) {
  const int level = at(8).level;
  ASSERT_TRUE(act(cgi.building.upgrade, 8).succeeded());
  restart();
  // Stops one second short of the end: with 600 seconds left it passes 599, the state is still
  // IN_UPGRADE, and the last second completes it.
  let_pass(at(8).timeFlag - clock.wall_seconds() - 1);
  EXPECT_EQ(act(cgi.building.get, 8).value<Building>("building").state, IN_UPGRADE);
  let_pass(1);
  const auto hospital = act(cgi.building.get, 8).value<Building>("building");
  EXPECT_EQ(hospital.state, IDLE);
  EXPECT_EQ(hospital.level, level + 1);
}

TEST_F(ServerTown, AFieldIsHarvestedOnceAndHoldsNoMoreThanItsStores) {
  const Amount food = lord().res.of("food");
  let_pass(1000 * 3600);  // The veteran's bonuses have ended too.
  // The same field is named twice in one request, yet the food may grow by one capacity only.
  const std::string twice = std::to_string(at(19).id) + "," + std::to_string(at(19).id);
  ASSERT_TRUE(ask(anna.did, cgi.building.collect_all, {{"builds_list", twice}}).succeeded());
  EXPECT_NEAR(lord().res.of("food") - food, at(19).capacity, 1);

  const Amount before_upgrade = lord().res.of("food");
  // Slot 21 was not in the list above, so its crop is still unharvested, and the upgrade must
  // bring it in for the food to rise.
  ASSERT_TRUE(act(cgi.building.upgrade, 21).succeeded());
  EXPECT_GT(lord().res.of("food"), before_upgrade) << "the crop is not lost";
}

TEST_F(ServerTown, UnitsAreTrainedBoostedAndCollected) {
  const auto total = [this] { return ask(anna.did, cgi.units.getNumbers, {}, 1).value<Amount>("total"); };
  const Amount total_before = total();
  const Amount at_home = lord().units.of(2);
  ASSERT_TRUE(act(cgi.building.order, 6, {{"type", 2}, {"quantity", 100}}).succeeded());
  EXPECT_FALSE(act(cgi.building.collect, 6).succeeded());

  const Amount speed_ups = lord().items.items.of(item::boost_r5);
  // Two speed-ups end the training without the clock moving, which leaves the units ready to be
  // collected.
  const Reply boosted = act(cgi.building.boostunits, 6, {{"boost_list", "111,2"}});
  EXPECT_EQ(boosted.value<ItemCounts>("items").of(item::boost_r5), speed_ups - 2);
  ASSERT_EQ(boosted.value<Building>("building").state, END_PRODUCES);

  EXPECT_EQ(act(cgi.building.collect, 6).value<UnitCounts>("units").of(2), at_home + 100);
  // A second collection must fail, or the same 100 units would be added again.
  EXPECT_FALSE(act(cgi.building.collect, 6).succeeded());
  EXPECT_EQ(total(), total_before + 100);
}

TEST_F(ServerTown, DismissedUnitsGiveBackHalfTheirPrice) {
  lord().units[1] = 25;
  const Amount wood = lord().res.of("wood");
  EXPECT_FALSE(ask(anna.did, cgi.units.deleteUnits, {{"unit", 1}, {"quantity", 26}}).succeeded());
  EXPECT_FALSE(ask(anna.did, cgi.units.deleteUnits, {{"unit", 1}, {"quantity", 0}}).succeeded());

  // Of 25 units 14 remain. Half the price of eleven would be 5.5 wood, and the whole amount
  // expected back is 6.
  const Reply reply = ask(anna.did, cgi.units.deleteUnits, {{"unit", 1}, {"quantity", 11}});
  ASSERT_TRUE(reply.succeeded());
  EXPECT_EQ(reply.value<UnitCounts>("units").of(1), 14);
  EXPECT_EQ(lord().res.of("wood"), wood + 6) << "half of one wood for each of twelve";
}

TEST_F(ServerTown, EachSchoolOpensWithItsFirstUnitAndTenRecruitsTakeMinutes) {
  const Reference& reference = server->realm().reference;
  ASSERT_EQ(reference.units.size(), 28);
  for (const int first : {1, 9, 16, 23}) EXPECT_EQ(reference.unit(first)->min_buildLevel, 1) << first;
  const Seconds ten =
      get_time_create_unit({}, reference, reference.upgrade("barracks", 1)->speed, reference.unit(1)->speed_create, 10);
  EXPECT_GE(ten, 60);
  EXPECT_LE(ten, 300);
}

}  // namespace
}  // namespace brisolt::server
