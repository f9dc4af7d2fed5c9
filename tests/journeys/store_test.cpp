/*
 * Buys gold, items and things in the shop by the player's taps, then reads the client's config to
 * see what was paid and received. Each test opens the shop on a chosen tab through the fixture and
 * taps a pack or the buy button. Where the answer's timing matters, the wire delays it, which
 * leaves a gap for a second tap or for the shop to close.
 */
#include "core/state/config.h"
#include "economy/rewards/lib_logs.h"
#include "economy/svc_store.h"
#include "support/journey.h"

namespace brisolt {
namespace {

using testing::Contains;
using testing::Field;

class Store : public Journey {
 protected:
  // The tab is set before the scene is shown, so that the shop opens on it. A failed ASSERT here
  // leaves this helper alone; the test that called it goes on.
  void open(svcStore::Tab tab) {
    game().SCENES.get<svcStore>().active_tab = tab;
    game().SCENES.show<svcStore>();
    ASSERT_TRUE(player.is_open(Scene::STORE));
  }
  const Config& config() const { return game().CONFIG; }
};

TEST_F(Store, AGoldPackIsPaidInRubiesAndCounted) {
  open(svcStore::Tab::gold);
  const Amount gold = config().res.of("gold");
  const Amount rubies = config().res.of("ruby");
  // Each pack is labelled by its amount, and the largest by "2 000 000".
  for (const char* label : {"15 000", "50 000", "120 000", "330 000", "750 000", "2 000 000"}) {
    EXPECT_TRUE(player.shows(label)) << label;
  }
  EXPECT_TRUE(player.shows_picture("store/gold120000.png"));
  EXPECT_THAT(player.missing(), testing::IsEmpty());
  player.tap_node("pack_3");
  EXPECT_TRUE(player.shows("120000"));
  player.tap_node("yes");
  EXPECT_EQ(config().res.of("gold"), gold + 120'000);
  EXPECT_EQ(config().res.of("ruby"), rubies - 650);
  EXPECT_THAT(game().LOG.events, Contains(Field(&TaskEvent::count, 120'000)));
  EXPECT_TRUE(player.shows("x120000")) << "the amount flies to the counter";
}

TEST_F(Store, AnItemIsBoughtOnceHoweverOftenBuyIsTapped) {
  open(svcStore::Tab::items);
  const Amount shields = config().items.items.of(10);
  // The answer takes 1500 ms, so the second tap falls while the first purchase is still under way.
  player.wire.delay("users.buy", 1500);
  player.tap_node("btn_buy");
  player.tap_node("btn_buy");
  player.wait(2000);
  EXPECT_EQ(std::ranges::count(player.sent(), "users.buy", &drive::Sent::name), 1);
  EXPECT_EQ(config().items.items.of(10), shields + 1);
}

TEST_F(Store, TooFewRubiesShowTheToastAndKeepTheBuyButtonAway) {
  game().CONFIG.res["ruby"] = 5;
  open(svcStore::Tab::gold);
  player.tap_node("pack_1");
  EXPECT_TRUE(player.shows_key("gui.buy_error_1.2"));
  // The button stays in the scene and can be found; being hidden means an alpha of 0.
  game().SCENES.get<svcStore>().sel_tab(svcStore::Tab::things);
  EXPECT_EQ(game().SCENES.control(Scene::STORE, "btn_buy")->alpha(), 0);
}

TEST_F(Store, ABuyThatIsAnsweredAfterTheShopClosedStillCounts) {
  open(svcStore::Tab::things);
  const Amount pieces = config().things.list.total();
  player.wire.delay("users.buyThings", 1500);
  player.tap_node("btn_buy");
  game().SCENES.hide(Scene::STORE);
  player.wait(2000);
  EXPECT_EQ(config().things.list.total(), pieces + 1);
}

}  // namespace
}  // namespace brisolt
