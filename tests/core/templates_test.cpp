/*
 * Keeps the code templates working: the screen is opened, refreshed and closed like any other, in
 * its full-screen and its box form, while the table and the service only have to compile.
 */
#include "core/developer/lib_safety.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/stage.h"
#include "engine/scene/text.h"
#include "support/journey.h"
#include "templates/db_example.h"
#include "templates/lib_example.h"
#include "templates/svc_example.h"

namespace brisolt {
namespace {

// The table and the service are only compiled: neither draws, stores or sends anything to look at.
static_assert(example_db.tmp1.empty());
static_assert(std::is_default_constructible_v<libSafety>);

class Templates : public Offline {};

TEST_F(Templates, TheFullScreenFormOpensOnceShowsItsValueAndLeavesByItsBackButton) {
  game().SCENES.show(&svcExample::create, {.val = "Seven"});
  // Opening a screen that is already open does nothing: "Seven" stays and "Eight" never appears.
  game().SCENES.show(&svcExample::create, {.val = "Eight"});
  auto& screen = game().SCENES.get<svcExample>();
  EXPECT_EQ(std::ranges::count(player.texts(), "Seven"), 1);
  EXPECT_FALSE(player.shows("Eight"));
  EXPECT_TRUE(player.shows("CAPTION"));

  screen.refresh({.type = "box", .val = "Nine"}, true);
  // A refresh takes over the new value but not the new type, so the form stays full-screen despite
  // "box".
  EXPECT_TRUE(screen.full_screen());
  EXPECT_TRUE(player.shows("Nine"));

  player.back();
  EXPECT_FALSE(player.is_open(Scene::NAME));
}

TEST_F(Templates, TheBoxLeavesByItsCloseButtonOrItsVeil) {
  for (const bool by_veil : {false, true}) {
    game().SCENES.show(&svcExample::create, {.type = "box"});
    ASSERT_TRUE(player.is_open(Scene::NAME));
    EXPECT_TRUE(player.shows("CAPTION"));
    // The point lies outside the box, on the veil. Each round opens the box anew, so the first
    // must really have closed it.
    by_veil ? player.tap({20, 1900}) : player.tap_node("close");
    EXPECT_FALSE(player.is_open(Scene::NAME)) << by_veil;
  }
}

}  // namespace
}  // namespace brisolt
