/*
 * Checks that controls can be hit with a fingertip, by asking the stage which nodes answer to
 * touch and how far their reach extends. Screens are opened through the gallery's scenes by name,
 * and everything above the town is closed again between cases. The last test plants nodes of its
 * own on the stage to prove that the search finds a small control and passes over a roomy one.
 */
#include "drive/fingertips.h"

#include "drive/gallery_run.h"
#include "engine/engine.h"
#include "engine/input/hit_test.h"
#include "engine/input/touch_state.h"
#include "engine/scene/group.h"
#include "engine/scene/stage.h"
#include "support/journey.h"

namespace brisolt {
namespace {

using drive::CrampedControl;
using testing::ElementsAre;
using testing::IsEmpty;

class Fingertips : public Journey {
 protected:
  void SetUp() override {
    // The base must run first: it brings up the screens that are then noted as the ones to keep.
    Journey::SetUp();
    town_screens = game().SCENES.get_list();
  }

  std::vector<std::string> cramped() const {
    const Metrics& m = game().metrics;
    std::vector<std::string> lines;
    for (const CrampedControl& control :
         drive::find_cramped_controls(game().engine.stage, {0, 0, m.FULL_W, m.FULL_H})) {
      lines.push_back(control.name);
    }
    return lines;
  }

  /// The controls in reach whose names begin with one of `prefixes`.
  std::vector<Handle<>> controls_named(const std::vector<std::string>& prefixes) const {
    std::vector<Handle<>> found;
    for (const Handle<>& node : hit_test::listening_nodes(game().engine.stage)) {
      const TouchState* touch = node->touch_state();
      // A node that only swallows touches has neither handler and is no control to aim at.
      if (!touch || !(touch->on_touch || touch->on_tap)) continue;
      const std::string name = node->name();
      if (std::ranges::any_of(prefixes, [&](const std::string& prefix) { return name.starts_with(prefix); }))
        found.push_back(node);
    }
    return found;
  }

  void open(const std::string& scene) {
    // Built on the first call and kept for the whole run, since the doors do not depend on the
    // player.
    static const std::vector<drive::GalleryScene> doors = drive::gallery_doors(drive::gallery_areas());
    const auto door = std::ranges::find(doors, scene, &drive::GalleryScene::name);
    // Has to stand before the use of `door`, since a scene name missing from the gallery gives
    // end(), which must not be dereferenced.
    ASSERT_NE(door, doors.end()) << scene;
    door->open(player, game());
    player.wait(player.pause);
  }

  void close_all_but_the_town() {
    for (const Scene screen : game().SCENES.get_list()) {
      if (std::ranges::count(town_screens, screen) == 0) game().SCENES.hide(screen);
    }
    player.wait(player.pause);
  }

  // The screens open after sign-in; close_all_but_the_town() hides whatever is not among them.
  std::vector<Scene> town_screens;
};

TEST_F(Fingertips, TheBagsAndTheShopsTabsTheCardsSlotButtonsThePokerBetAndTheTreeLeaveRoomForAFingertip) {
  struct Case {
    std::string scene;
    std::vector<std::string> names;
    std::size_t count;
  };
  // Of four tabs, the three that are not chosen answer to a finger.
  const Case cases[] = {{"items-items_bag", {"tab_"}, 3},
                        {"items-store_items", {"store_tab_"}, 3},
                        {"profile-player_slot_buttons", {"thing_clear", "thing_exch"}, 2},
                        {"events-poker_bet", {"poker_accept", "poker_cancel"}, 2},
                        {"events-new_year_complete", {"clear_", "change_"}, 2}};
  const double fingertip = game().metrics.fingertip();
  ASSERT_DOUBLE_EQ(fingertip, 64);
  for (const Case& test : cases) {
    open(test.scene);
    const auto controls = controls_named(test.names);
    // Without this count a renamed control would match no prefix, and the loop below would pass
    // without measuring anything.
    EXPECT_EQ(controls.size(), test.count) << test.scene;
    for (const Handle<>& control : controls) {
      // The reach for touches is measured, not the drawn shape, which may be smaller.
      const Bounds reach = control->touch_bounds();
      EXPECT_GE(reach.height(), fingertip) << test.scene << ": " << control->name();
      EXPECT_GE(reach.width(), fingertip) << test.scene << ": " << control->name();
    }
    EXPECT_THAT(cramped(), IsEmpty()) << test.scene;
    close_all_but_the_town();
    ASSERT_TRUE(player.is_open(Scene::TOWN));
  }
}

TEST_F(Fingertips, AControlDrawnSmallerThanAFingertipIsFoundUnlessItIsRoomy) {
  open("items-items_bag");
  const auto root = game().engine.stage.root();
  const auto small = root->add_rect({120, 40}, {}, {.x = 300, .y = 900, .name = "planted"});
  small->on_touch([](const Touch&) { return true; });
  // Smaller still than the planted one, but it has no handler of its own, so it must not be
  // reported.
  const auto silent = root->add_rect({40, 40}, {}, {.x = 600, .y = 900, .name = "silent"});
  silent->swallow_touches();
  EXPECT_THAT(cramped(), ElementsAre("planted"));

  // The node is centred on y = 900 and drawn 40 high, so it ends at 920. With a reach of 64 it
  // ends at 932, and the touch at 928 below lands between the two.
  small->make_roomy();
  EXPECT_THAT(cramped(), IsEmpty());
  // A finger that lands below what is drawn reaches it.
  const auto receivers = hit_test::receivers_at(game().engine.stage, {300, 928});
  EXPECT_NE(std::ranges::find(receivers, Handle<>(small)), receivers.end());
}

}  // namespace
}  // namespace brisolt
