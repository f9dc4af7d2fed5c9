/*
 * Checks how `player` finds texts, taps, scrolls, pinches and takes shots. The tests on
 * DrivenClient put their own nodes under the stage's root, act through `player`, and compare what
 * it sees or what the nodes' handlers recorded. Those on DrivenTown also reach the server's realm,
 * so one can set a player's progress back and compare it with the server's clock.
 */
#include "core/state/config.h"
#include "drive/failure.h"
#include "engine/base/files.h"
#include "engine/base/temporary_folder.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/stage.h"
#include "engine/widgets/scroll_view.h"
#include "server/durations.h"
#include "server/realm.h"
#include "server/server.h"
#include "support/journey.h"

namespace brisolt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DrivenClient : public Offline {
 protected:
  Handle<Text> add_button(const Handle<Group>& parent, const std::string& label, double y) {
    auto text = parent->add_text(label, {}, {.x = 300, .y = y});
    // The handler runs after this call has returned, so it keeps its own copy of the label.
    // Entries stand in the order of the taps.
    text->on_tap([this, label](const Tap&) {
      tapped.push_back(label);
      return true;
    });
    return text;
  }

  Handle<Group> root = game().engine.stage.root();
  std::vector<std::string> tapped;
};

TEST_F(DrivenClient, SeesOnlyWhatAPlayerWouldSee) {
  add_button(root, "covered", 100);
  root->add_rect({600, 100}, {.fill = black}, {.x = 300, .y = 100});
  add_button(root, "hidden", 200)->set_visible(false);
  add_button(root->add_group({.alpha = 0}), "faded", 300);
  add_button(root, "off the screen", -100);
  // Two copies of one text, 3 apart, come back from texts() as a single entry.
  add_button(root, "with a shadow", 403);
  add_button(root, "with a shadow", 400);
  add_button(root, "veiled", 500);
  root->add_rect({600, 100}, {.fill = black.with_alpha(0.5)}, {.x = 300, .y = 500});

  EXPECT_THAT(player.texts(), ElementsAre("with a shadow", "veiled"));
}

TEST_F(DrivenClient, TapsPreferTheExactTextAndLandOnWhatIsOnTop) {
  add_button(root, "Buy", 100);
  add_button(root, "Buy more", 200);
  player.tap_text("Buy");
  // No label equals "more", so a part of "Buy more" is enough; "Buy" fits both labels, and the
  // exact one wins.
  player.tap_text("more");
  // The veil leaves both labels readable, so the next tap still finds "Buy", but the veil takes
  // the touch and `tapped` stays at two entries.
  root->add_rect({1080, 1920}, {.fill = black.with_alpha(0.5)}, {.x = 540, .y = 960})->swallow_touches();
  player.tap_text("Buy");

  EXPECT_THAT(tapped, ElementsAre("Buy", "Buy more"));
  EXPECT_THAT([&] { player.tap_text("Sell"); }, testing::ThrowsMessage<drive::Failure>(HasSubstr("Buy | Buy more")));
}

TEST_F(DrivenClient, ScrollsToATargetInAList) {
  const auto list = root->add<ScrollView>({.size = {600, 400}}, {.x = 300, .y = 600});
  // Row 30 lies at 3000 in a list 400 high; row 2, at 200, then needs a scroll back.
  for (int row = 1; row <= 40; ++row) add_button(list->content(), fmt::format("row {}", row), row * 100);
  EXPECT_FALSE(player.shows("row 30"));

  player.tap_text("row 30");
  player.tap_text("row 2");
  EXPECT_THAT(tapped, ElementsAre("row 30", "row 2"));
}

TEST_F(DrivenClient, APinchMovesTwoFingersApartByItsFactor) {
  std::vector<Touch> lifted;
  root->add_rect({1080, 1920}, {}, {.x = 540, .y = 960})->on_touch([&](const Touch& touch) {
    if (touch.is_over()) lifted.push_back(touch);
    return true;
  });
  player.pinch({540, 960}, 0.5);

  ASSERT_EQ(lifted.size(), 2u);
  // A factor of 0.5 ends with the fingers half as far apart as they began.
  EXPECT_EQ(distance(lifted[0].position, lifted[1].position), 0.5 * distance(lifted[0].start, lifted[1].start));
}

using DrivenTown = Journey;

TEST_F(DrivenTown, AShotWaitsForTheLandscapeAndComesOutTheSameTwice) {
  const TemporaryFolder folder;
  player.shot(folder / "first.png");
  player.shot(folder / "second.png");
  EXPECT_EQ(files::read(folder / "first.png"), files::read(folder / "second.png"));
}

TEST_F(DrivenTown, ASignInTakesTheDaysGiftThatTheCalendarHolds) {
  // A reference into the server's world, so it shows what the sign-in changes after the client has
  // restarted.
  auto& me = driver.server().realm().world.players.at(game().CONFIG.user_info.id);
  // One day back leaves today's gift still to be taken.
  me.progress.week_taken -= 1;
  player.restart();
  player.sign_in();
  EXPECT_EQ(me.progress.week_taken, driver.server().realm().now() / server::day);
  EXPECT_EQ(game().SCENES.top(), Scene::TOWN);
}

}  // namespace
}  // namespace brisolt
