/*
 * Watches what moves and sounds in the town by itself or at a tap: the ship, the townsfolk, the
 * cows, the cathedral and the parade. The fixture pans the map until a place lies in the middle of
 * the screen, where the tap then goes, and reads the pictures in the scene and the sound on a
 * channel. The times add up within a test, so a changed wait shifts what the later checks see.
 */
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "support/journey.h"
#include "town/rules/town_places.h"
#include "town/view/svc_ship.h"
#include "town/view/svc_town.h"
#include "town/view/svc_town_npc.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

class TownLife : public Journey {
 protected:
  svcTown& town() const { return game().SCENES.get<svcTown>(); }
  std::string heard(Channel channel) const { return game().engine.audio.playing(static_cast<int>(channel)); }

  /// Moves the town so that the place lies in the middle of the screen, which it gives.
  Point look_at(TownPoint place) {
    const Point middle{game().metrics.centerX, game().metrics.centerY};
    // The map's origin goes to the middle less the place's own position: for a middle of (540,
    // 960) and a place at (800, 1400) that is (-260, -440).
    town().GR_MAIN->set_position(middle - town().get_pos_xy(place));
    return middle;
  }

  /// Where the one picture of the ship that can be seen lies.
  std::pair<std::string, Point> ship() const {
    std::vector<Handle<>> pictures = town().GR_GROUND->find("ship").as<Group>()->children();
    // The ship's pictures all lie in one group and the unused ones have an alpha of 0. Should none
    // be left, at(0) throws after the failed count.
    std::erase_if(pictures, [](const Handle<>& picture) { return picture->alpha() == 0; });
    EXPECT_EQ(pictures.size(), 1);
    return {pictures.at(0).as<Image>()->picture(), pictures.at(0)->position()};
  }

  // The figures are spread over the ground and the upper layer, so both are searched; one layer
  // alone would give too few.
  std::vector<Handle<>> townsfolk() const {
    auto figures = town().GR_GROUND->children();
    std::ranges::copy(town().GR_UPPER->children(), std::back_inserter(figures));
    std::erase_if(figures, [](const Handle<>& node) { return node->name() != "townsman"; });
    return figures;
  }
};

TEST_F(TownLife, TheShipSailsOutAndHomeAgainAndCanBeSilenced) {
  const Point quay = town().get_pos_xy(ship_quay);
  game().ship.start(town().GR_GROUND);
  player.wait(12'100);
  EXPECT_EQ(heard(Channel::other), "ship/send.mp3");
  player.wait(1000);
  EXPECT_EQ(heard(Channel::other), "ship/going.mp3");

  // Set while the sailing sound is on, about 13 s into the voyage. The ship is then seen at sea at
  // about 44 s, coming home at 48 s and at the quay at 69 s.
  game().ship.stop_sound = true;
  driver.skip(31'000, 200);
  EXPECT_EQ(ship(), std::pair(std::string("ship/ship_out.png"), town().get_pos_xy(ship_sea_point)));
  driver.skip(4000, 200);
  EXPECT_EQ(ship().first, "ship/ship_in.png");
  EXPECT_EQ(heard(Channel::other), "");
  driver.skip(21'000, 200);
  EXPECT_EQ(ship(), std::pair(std::string("ship/ship_stay.png"), quay));
}

TEST_F(TownLife, ThereIsOneSetOfTownsfolkUntilItIsRemoved) {
  game().town_npc.new_();
  // Two minutes leave time for a second set to appear, if anything went on adding figures.
  driver.skip(120'000, 500);
  EXPECT_EQ(townsfolk().size(), 24);

  game().town_npc.remove();
  driver.skip(30'000, 500);
  EXPECT_TRUE(townsfolk().empty());
  game().town_npc.new_();
  EXPECT_EQ(townsfolk().size(), 24);
}

TEST_F(TownLife, TheCowsAndTheCathedralAnswerToATap) {
  player.pause = 100;
  look_at({100, 1450});
  const auto pictures = player.pictures();
  const auto cow = std::ranges::find_if(pictures, [](const auto& name) { return name.starts_with("town/npc/cow"); });
  ASSERT_NE(cow, pictures.end());
  player.tap_picture(*cow);
  EXPECT_EQ(heard(Channel::sound), "town/cow.mp3");

  const Point cathedral = look_at({840, 1048});
  player.drag(cathedral, cathedral + Point{60, 0});
  EXPECT_NE(heard(Channel::sound), "town/cathedral.mp3");
  // The drag may have moved the map, so the cathedral is brought to the middle again before the
  // tap.
  player.tap(look_at({840, 1048}));
  EXPECT_EQ(heard(Channel::sound), "town/cathedral.mp3");
}

TEST_F(TownLife, TheCathedralLeavesItsNeighboursTheirTaps) {
  for (const auto& [place, slot] : {std::pair{TownPoint{950, 865}, 6}, {TownPoint{640, 1230}, 9}}) {
    // Nothing is selected before each tap, so the slot read afterwards is the tap's own doing.
    town().select_slot(0);
    player.tap(look_at(place));
    EXPECT_EQ(town().active_slot, slot);
  }
}

TEST_F(TownLife, OneSquadSalutesAtATimeAndClosingTheTownDoesNotLockTheParade) {
  const auto salutes = [this](int squad) {
    player.tap(look_at(parade_squads[squad].pos[5]));
    // The exchange window is put away so that it cannot cover the next squad.
    game().SCENES.hide(Scene::EXCHANGE_UNITS);
    return player.shows_picture("town/parade/" + std::string(parade_squads[squad].kind) + "_salute.png");
  };
  player.pause = 200;
  EXPECT_TRUE(salutes(0));
  EXPECT_FALSE(salutes(2));
  player.wait(1500);
  EXPECT_TRUE(player.shows_picture("town/parade/archers.png"));
  EXPECT_TRUE(salutes(2));

  // The town closes while squad 2 is still saluting, so the salute's normal end cannot be counted
  // on to let the next squad go.
  game().SCENES.hide(Scene::TOWN);
  game().SCENES.show<svcTown>();
  EXPECT_TRUE(salutes(0));
}

}  // namespace
}  // namespace brisolt
