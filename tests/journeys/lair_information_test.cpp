/*
 * Opens the information window of a lair and checks what it makes of the server's answer. The
 * window shows the chances of loot before an attack and the spoils while an army of the player's
 * searches the lair. Some tests change the server's world and let it answer, others script the
 * reply to "lair.info" before open().
 */
#include "core/helpers/number_texts.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "military/svc_lair_info.h"
#include "server/realm.h"
#include "server/server.h"
#include "support/town_journey.h"

namespace brisolt {
namespace {

class LairInformation : public TownJourney {
 protected:
  // Returns the first lair in the server's world. It throws when there is none, as a reference has
  // nothing to fall back on.
  const server::Site& lair() {
    for (const auto& [id, site] : driver.server().realm().world.sites) {
      if (site.type == server::SiteType::lair) return site;
    }
    throw std::runtime_error("no lair");
  }
  void open() {
    game().SCENES.show<svcLairInfo>({.id = lair().id, .level = lair().level});
    player.wait(600);
  }
};

TEST_F(LairInformation, TheChancesBeforeTheAttackAndTheSpoilsDuringTheSearch) {
  open();
  EXPECT_EQ(sent("lair.info").size(), 1);
  EXPECT_TRUE(player.shows_key("lairs.loot_chances"));
  EXPECT_TRUE(player.shows_picture("raw/wood.png"));
  player.back();

  // The army is put into the lair on the server's side, so the next opening gets spoils instead of
  // chances.
  auto& army = driver.server().realm().world.armies.at(config().arms.at_position(1)->id);
  army.state = ArmyState::IN_LAIR;
  army.target = lair().id;
  open();
  EXPECT_TRUE(player.shows_key("lairs.loot_number"));
  EXPECT_FALSE(player.shows_picture("items/chest_1.png"));
}

TEST_F(LairInformation, AfterAFailureTheWindowClosesAndOpensAgain) {
  for (const bool answered : {true, false}) {
    answered ? player.wire.reply("lair.info", R"({"success":0})") : player.wire.drop("lair.info");
    open();
    EXPECT_TRUE(player.shows_key(answered ? "error_server.unknown2" : "error_server.connect"));
    EXPECT_FALSE(player.is_open(Scene::LAIR_INFO));
  }
  // A scripted reply or drop serves one call, so this opening gets the server's ordinary answer.
  open();
  EXPECT_TRUE(player.shows_key("lairs.loot_chances"));
}

TEST_F(LairInformation, TheLevelAndTheAmountsAreShownAsTheServerWritesThem) {
  // The level and the gold come as strings and the wood as a number, and the window has to read
  // both forms.
  player.wire.reply("lair.info", R"({"success":1,"level":"7","loot":{"rss":{"gold":"15000","wood":2500}}})");
  open();
  EXPECT_TRUE(player.shows(game().TEXTS("_lvl.capt") + " 7"));
  EXPECT_TRUE(player.shows(ci_norm(15000)));
  EXPECT_TRUE(player.shows("2500"));
}

TEST_F(LairInformation, AChanceIsShownAsTheServerWritesItInEveryLanguage) {
  const std::string reply = R"({"success":1,"level":2,"info":{"rss":{"wood":"100%"},"items":{"chest_1":"25 %"}}})";
  player.wire.reply("lair.info", reply);
  open();
  EXPECT_TRUE(player.shows("100%"));
  EXPECT_TRUE(player.shows("25 %")) << "as the server writes it";
  player.back();

  game().set_language(Language::far);
  // Scripted anew, because the first opening used the reply up.
  player.wire.reply("lair.info", reply);
  open();
  EXPECT_TRUE(player.shows("100%"));
  EXPECT_TRUE(player.shows("25 %"));
  EXPECT_FALSE(player.shows("%100"));
}

}  // namespace
}  // namespace brisolt
