/*
 * Forges rings from gems and breaks them up again, checking the held resources and things against
 * the texts and buttons shown. Each test starts with the forge already open. A forging goes
 * through a choice of piece, the button and a confirmation, and its outcome shows only after the
 * hammer's animation, which the tests wait out.
 */
#include "core/state/config.h"
#include "economy/rewards/lib_logs.h"
#include "economy/svc_craft.h"
#include "support/journey.h"

namespace brisolt {
namespace {

using testing::Contains;
using testing::Field;

constexpr ThingId green_ring = 3;
constexpr ThingId violet_ring = 12;

class Forge : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    // Set on the scene before it is shown, so that the forge opens with this selection.
    game().SCENES.get<svcCraft>().select = 1;
    game().SCENES.show<svcCraft>();
  }
  const Config& config() const { return game().CONFIG; }
};

TEST_F(Forge, ARingIsForgedFromGemsAndBrokenUpForHalfOfThem) {
  const Amount gems = config().res.of("stone_green");
  const Amount rings = config().things.list.of(green_ring);
  player.tap_node("forge_3");
  player.tap_node("btn_c");
  player.tap_node("yes");
  player.wait(3000);
  EXPECT_TRUE(player.shows_key("craft.cmp1"));
  EXPECT_EQ(config().res.of("stone_green"), gems - 10);
  EXPECT_EQ(config().things.list.of(green_ring), rings + 1);
  EXPECT_THAT(game().LOG.events, Contains(Field(&TaskEvent::type, "ring")));
  player.tap_node("ok");

  player.tap_node("btn_r");
  player.tap_node("yes");
  EXPECT_TRUE(player.shows("+5"));
  // Forging took ten gems and breaking up returned five, so the balance is five below the start
  // while the count of rings is back where it was.
  EXPECT_EQ(config().res.of("stone_green"), gems - 5);
  EXPECT_EQ(config().things.list.of(green_ring), rings);
}

TEST_F(Forge, InPersianTheCostLineSwapsItsSidesAndTheBreakUpPutsItsSignsAfter) {
  // The forge is closed before the language changes and shown again after it, so that its lines
  // are built in Persian.
  game().SCENES.hide(Scene::CRAFT);
  game().set_language(Language::far);
  game().SCENES.show<svcCraft>();
  const Amount gems = config().res.of("stone_green");
  player.tap_node("forge_3");
  EXPECT_TRUE(player.shows(std::to_string(gems) + "/10"));
  EXPECT_FALSE(player.shows("10/" + std::to_string(gems)));
  player.tap_node("btn_c");
  player.tap_node("yes");
  player.wait(3000);
  player.tap_node("ok");
  player.tap_node("btn_r");
  player.tap_node("yes");
  EXPECT_TRUE(player.shows("1-"));
  EXPECT_TRUE(player.shows("5+"));
}

TEST_F(Forge, APieceBeyondTheGemsHeldOnlyShowsTheGreyButton) {
  // The violet ring belongs to another gem, which has to be chosen first for its piece to be
  // listed.
  player.tap_node("gem_4");
  player.tap_node("forge_" + std::to_string(violet_ring));
  // Guards the premise: with ten or more violet gems the real button would show and the test would
  // prove nothing.
  EXPECT_LT(config().res.of("stone_viol"), 10);
  EXPECT_FALSE(game().SCENES.control(Scene::CRAFT, "btn_c")->visible());
  EXPECT_TRUE(game().SCENES.control(Scene::CRAFT, "btn_c_fake")->visible());
  EXPECT_TRUE(player.shows("10/" + std::to_string(config().res.of("stone_viol"))));
}

TEST_F(Forge, ARefusalShowsTheHammerAndThenItsBox) {
  player.tap_node("forge_3");
  player.wire.reply("users.craftThings", R"({"success":0})");
  const Amount gems = config().res.of("stone_green");
  player.tap_node("btn_c");
  player.tap_node("yes");
  // The refusal has arrived by now or soon will, but its box is held back until the animation
  // ends.
  EXPECT_FALSE(player.shows_key("craft.err1")) << "the hammer falls first";
  player.wait(3000);
  EXPECT_TRUE(player.shows_key("craft.err1"));
  EXPECT_EQ(config().res.of("stone_green"), gems);
}

TEST_F(Forge, LeavingClosesTheForge) {
  player.back();
  player.wait(300);
  EXPECT_FALSE(player.is_open(Scene::CRAFT));
}

}  // namespace
}  // namespace brisolt
