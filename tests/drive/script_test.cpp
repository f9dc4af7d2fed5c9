/*
 * Runs scripts of one command a line against a player, and gallery scenes both as doors that a
 * script opens and as a run that saves pictures. Scripts and reports pass through string streams,
 * so the tests compare the text written. A faulty line throws Failure and ends the script, while a
 * scene that goes astray leaves a line starting with "#". The declare functions supply the scenes,
 * whose full names join area and scene, as in sample-clean.
 */
#include "drive/script.h"

#include <sstream>

#include "account/settings/svc_feedback.h"
#include "core/state/building.h"
#include "drive/failure.h"
#include "drive/gallery_run.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/stage.h"
#include "support/journey.h"
#include "town/view/svc_town.h"

namespace brisolt {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

using Script = Offline;

TEST_F(Script, StopsAtTheFirstFaultAndNamesItsLine) {
  game().engine.stage.root()->add_rect({20, 40}, {}, {.x = 100, .y = 200, .name = "gate"});
  for (const std::string bad : {"jump", "tap 1", "tap 1 two", "wait -5", "wait 1 2", "key space", "type a", "push {",
                                "raw x", "drop nothing.known", "pinch 1 1 0", "tap-text Nowhere"}) {
    std::istringstream script("# A comment\n\n  nodes \r\n" + bad + "\nnodes\n");
    std::ostringstream output;
    EXPECT_THAT([&] { drive::run_script(player, script, output); },
                testing::ThrowsMessage<drive::Failure>(StartsWith("line 4: ")))
        << bad;
    // The node's left, top, right and bottom: 20 by 40 around (100, 200) gives 90, 180, 110, 220.
    // It appears once, as the `nodes` after the fault is not reached.
    EXPECT_EQ(output.str(), "90 180 110 220 gate\n");
  }
}

void declare_sample(drive::Gallery& gallery) {
  const drive::Setup empty{.from = drive::From::empty_stage};
  gallery.scene("lacking", empty, [](Client&, Game& game) { game.engine.stage.root()->add_image("absent.png"); });
  // Declared after `lacking`, so it also checks that the picture of that scene does not stay for
  // this one.
  gallery.scene("clean", empty, [](Client& player, Game&) { EXPECT_THAT(player.pictures(), testing::IsEmpty()); });
}

void declare_doors(drive::Gallery& gallery) {
  gallery.scene("settings", [](Client&, Game& game) { game.SCENES.show<svcFeedback>(); });
  gallery.scene("far_slot", [](Client&, Game& game) { drive::building_at(game, 99).level = 3; });
  // A scene that starts from the title, or sets `door` to false, gets no door. These bodies fail
  // the test if they ever run, and leave two doors of the four scenes.
  gallery.scene("title", {.from = drive::From::title}, [](Client&, Game&) { ADD_FAILURE() << "not a door"; });
  gallery.scene("overlay", {.door = false}, [](Client&, Game&) { ADD_FAILURE() << "not a door"; });
}

TEST_F(Journey, OpensAGallerySceneInTheTownAsItStands) {
  const auto doors = drive::gallery_doors({{"sample", declare_doors}});
  ASSERT_EQ(doors.size(), 2U);
  std::istringstream script("open sample-settings\nopen sample-far_slot\nscreens\n");
  std::ostringstream output;
  drive::run_script(player, script, output, {}, doors);
  // What the scene could not find in this town ends the scene, not the script.
  EXPECT_THAT(output.str(), HasSubstr("# sample-far_slot went astray: the town has no building in slot 99\n"));
  EXPECT_THAT(output.str(), HasSubstr("FEEDBACK"));

  // While the town's lessons hold the town, no door opens: its screen would lie under a lesson that locks it.
  game().SCENES.hide(Scene::FEEDBACK);
  {
    const Scope lesson(game().engine.scheduler);
    // The hold is bound to `lesson`, which ends with this block.
    game().SCENES.get<svcTown>().order_click.hold(lesson);
    std::istringstream held("open sample-settings\n");
    std::ostringstream said;
    drive::run_script(player, held, said, {}, doors);
    EXPECT_EQ(said.str(), "# sample-settings went astray: the town's lessons hold it\n");
    EXPECT_FALSE(player.is_open(Scene::FEEDBACK));
  }

  // The first two name scenes without a door; the third lacks its area, "sample-".
  for (const char* refused : {"open sample-title", "open sample-overlay", "open settings"}) {
    std::istringstream line(refused);
    EXPECT_THROW(drive::run_script(player, line, output, {}, doors), drive::Failure) << refused;
  }
}

TEST(Gallery, FailsOnWhatIsMissingAndLetsNoSceneSpoilTheNext) {
  const TemporaryFolder folder;
  std::ostringstream report;
  const auto run = [&](const char* filter, const char* area = "") {
    return drive::run_gallery({{"sample", declare_sample}},
                              {.folder = folder.path(), .area = area, .filter = filter, .shot_width = 54}, report);
  };

  // An empty filter takes both scenes, and one missing picture fails the run though the other
  // scene is ok.
  EXPECT_FALSE(run(""));
  EXPECT_THAT(report.str(), HasSubstr("missing picture absent.png\nok     sample-clean\n"));
  EXPECT_TRUE(std::filesystem::exists(folder / "sample-clean.png"));
  EXPECT_TRUE(run("clean"));
  // A filter that matches nothing fails, so a mistyped name cannot pass for a good run.
  EXPECT_FALSE(run("no such scene"));
  EXPECT_TRUE(run("clean", "sample"));
  // The filter matches a part of a scene's name, but the area must match whole: "sampl" does not
  // select "sample".
  EXPECT_FALSE(run("clean", "sampl"));
}

}  // namespace
}  // namespace brisolt
