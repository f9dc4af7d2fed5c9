#include "drive/script.h"

#include <sstream>

#include "drive/failure.h"
#include "drive/gallery_run.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/stage.h"
#include "support/journey.h"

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
    EXPECT_EQ(output.str(), "90 180 110 220 gate\n");
  }
}

void declare_sample(drive::Gallery& gallery) {
  const drive::Setup empty{.from = drive::From::empty_stage};
  gallery.scene("lacking", empty, [](Client&, Game& game) { game.engine.stage.root()->add_image("absent.png"); });
  gallery.scene("clean", empty, [](Client& player, Game&) { EXPECT_THAT(player.pictures(), testing::IsEmpty()); });
}

TEST(Gallery, FailsOnWhatIsMissingAndLetsNoSceneSpoilTheNext) {
  const TemporaryFolder folder;
  std::ostringstream report;
  const auto run = [&](const char* filter, const char* area = "") {
    return drive::run_gallery({{"sample", declare_sample}},
                              {.folder = folder.path(), .area = area, .filter = filter, .shot_width = 54}, report);
  };

  EXPECT_FALSE(run(""));
  EXPECT_THAT(report.str(), HasSubstr("missing picture absent.png\nok     sample-clean\n"));
  EXPECT_TRUE(std::filesystem::exists(folder / "sample-clean.png"));
  EXPECT_TRUE(run("clean"));
  EXPECT_FALSE(run("no such scene"));
  EXPECT_TRUE(run("clean", "sample"));
  EXPECT_FALSE(run("clean", "sampl"));
}

}  // namespace
}  // namespace brisolt
