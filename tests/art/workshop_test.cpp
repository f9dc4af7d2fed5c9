/*
 * Checks the way from declared pictures to files: a catalogue gathers jobs, a fingerprint tells
 * the version of their code, and the asset folder makes, fetches, keeps or removes files
 * accordingly. The folder tests run on made-up jobs whose content is just a version number, so a
 * file's text tells which build wrote it. Further tests run the real families for completeness and
 * repeatable bytes, and the path reader on short SVG data.
 */
#include <gmock/gmock.h>

#include <set>

#include "art/kit/glyph.h"
#include "art/runner/asset_folder.h"
#include "art/runner/code_map.h"
#include "data/animations/animations.h"
#include "engine/base/temporary_folder.h"

namespace brisolt::art {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Runs builds of several checkouts under one temporary root. They share a single store beside
// them, which lets one checkout fetch what another has made.
class AssetFolder : public testing::Test {
 protected:
  /// Each file holds the version of the code that made it.
  Tally build(const std::string& checkout, const std::vector<std::string>& names, int version) {
    std::vector<Job> jobs;
    for (const std::string& name : names) {
      // The name and the version are copied into the painter, while broken is read through the
      // fixture when the painter runs.
      const auto make = [=, this] {
        if (name == broken) throw std::runtime_error("no paint left");
        return std::to_string(version);
      };
      jobs.push_back({"family", {.name = name, .make = make}});
    }
    // The fingerprint is the same number for whichever family is asked about, so raising the
    // version makes all files of a build out of date at once.
    return update_asset_folder(
        root / checkout, jobs, [=](const std::string&) { return version; }, Store(root / "store"));
  }

  TemporaryFolder folder;
  // Initialised from folder, so it has to be declared after it.
  fs::path root = folder.path();
  std::string broken;
};

TEST_F(AssetFolder, MakesEachVersionOfAFileOnceForAllCheckouts) {
  EXPECT_EQ(build("one", {"images/a", "images/b"}, 1).made, 2);
  EXPECT_EQ(build("one", {"images/a", "images/b"}, 1).unchanged, 2);
  EXPECT_EQ(build("two", {"images/a", "images/b"}, 1).fetched, 2);

  EXPECT_EQ(build("one", {"images/a", "images/b"}, 2).made, 2);
  EXPECT_EQ(read_file(root / "one/images/a"), "2");
  // The second checkout was not built again, so the new version in the first one must leave its
  // file alone.
  EXPECT_EQ(read_file(root / "two/images/a"), "1");

  // The file is gone from the checkout but its version is still in the store, so it is fetched and
  // not made.
  fs::remove(root / "one/images/a");
  EXPECT_EQ(build("one", {"images/a", "images/b"}, 2).fetched, 1);
}

TEST_F(AssetFolder, RemovesOnlyItsOwnStaleFiles) {
  build("one", {"a", "b"}, 1);
  // No build made this file, so the next one must neither remove it nor count it among the
  // removed.
  write_file(root / "one/texts", "written by hand");
  EXPECT_EQ(build("one", {"a"}, 1).removed, 1);
  EXPECT_FALSE(fs::exists(root / "one/b"));
  EXPECT_TRUE(fs::exists(root / "one/texts"));
}

TEST_F(AssetFolder, AFailedPainterIsReportedAndTriedAgain) {
  build("one", {"a", "b"}, 1);
  broken = "a";
  EXPECT_THAT(
      [&] {
        build("one", {"a", "b"}, 2);
      },
      ThrowsMessage<std::runtime_error>(HasSubstr("a of family: no paint left")));
  broken.clear();
  // Only "a" is made now: "b" was finished during the build that threw, and its result was kept.
  EXPECT_EQ(build("one", {"a", "b"}, 2).made, 1);
  EXPECT_EQ(read_file(root / "one/a"), "2");
}

TEST(CodeMap, AFingerprintFollowsOnlyTheCodeThatTheFamilyReaches) {
  const TemporaryFolder folder;
  fs::create_directory(folder.path() / "painters");
  const auto object = [&](const std::string& name) { return (folder.path() / (name + ".cpp.o")).string(); };
  // In this listing U marks a symbol that an object uses and T one that it defines. The farm
  // painter uses barn from barns, which uses fill from canvas; nothing uses ship.
  const std::string symbols = object("painters/farm") + ": barn U\n" + object("barns") + ": barn T 0 8\n" +
                              object("barns") + ": fill U\n" + object("canvas") + ": fill T 0 8\n" + object("ships") +
                              ": ship T 0 8\n";
  for (const char* name : {"painters/farm", "barns", "canvas", "ships"}) write_file(object(name), name);

  // The canvas is two steps away from the painter and still counts. Each round takes its own
  // fingerprint first, so the changes left by earlier rounds do not matter.
  for (const auto& [name, matters] : {std::pair{"ships", false}, {"canvas", true}, {"painters/farm", true}}) {
    const std::uint64_t before = CodeMap(symbols).fingerprint("farm");
    write_file(object(name), std::string(name) + " changed");
    EXPECT_EQ(CodeMap(symbols).fingerprint("farm") != before, matters) << name;
  }
}

TEST(Catalogue, RefusesANameThatTwoFamiliesDeclare) {
  const auto declare = [](Catalogue& catalogue) { catalogue.picture("a.png", 1, 1, [](Canvas&) {}); };
  EXPECT_THAT(
      [&] {
        collect_jobs({{"first", declare}, {"second", declare}});
      },
      ThrowsMessage<std::runtime_error>(HasSubstr("declared by first and again by second")));
}

TEST(Catalogue, LaysFramesOutInReadingOrder) {
  const Animation& animation = *find_animation("sphere");
  Catalogue catalogue;
  // Each frame is filled with a colour made from its index, so the blue of a pixel tells which
  // frame was painted there.
  catalogue.sheet("sphere", [](Canvas& canvas, Frame frame) { canvas.fill(Color(frame.index)); });
  const Canvas sheet = catalogue.assets().front().paint();
  const int columns = sheet.width() / animation.width;
  ASSERT_LT(columns, animation.count) << "the test needs a sheet of several rows";
  for (int index = 0; index < animation.count; ++index) {
    // With 4 columns, for example, frame 5 would start one width from the left and one height from
    // the top. The opposite corners of its cell are read, so a frame that is shifted or too small
    // shows up.
    const int left = index % columns * animation.width;
    const int top = index / columns * animation.height;
    EXPECT_EQ(sheet.pixel(left, top).b, Color(index).b);
    EXPECT_EQ(sheet.pixel(left + animation.width - 1, top + animation.height - 1).b, Color(index).b);
  }
}

TEST(Workshop, PaintsASheetForEveryAnimation) {
  std::set<std::string> names;
  for (const Job& job : collect_jobs(all_families())) names.insert(job.asset.name);
  for (const auto& [key, animation] : animations()) EXPECT_TRUE(names.contains("images/" + animation.img)) << key;
}

TEST(Workshop, MakesTheSameBytesEveryTime) {
  std::vector<Job> jobs = collect_jobs(all_families());
  std::erase_if(jobs,
                [](const Job& job) { return job.family != "goods/resources" && job.family != "interface/seasons"; });
  // If neither family name matched any more, the loops below would compare nothing and pass.
  ASSERT_FALSE(jobs.empty());
  // Sized before the jobs run, so each one writes to its own element and the vector never grows
  // meanwhile.
  std::vector<Bytes> in_parallel(jobs.size());
  run_jobs(jobs, [&](std::size_t index) { in_parallel[index] = jobs[index].asset.make(); });
  for (std::size_t index = 0; index < jobs.size(); ++index) {
    EXPECT_TRUE(jobs[index].asset.make() == in_parallel[index]) << jobs[index].asset.name;
  }
}

TEST(Path, ReadsSvgData) {
  // The data leans on SVG's short forms. In the first case "-.5.5" is the two numbers -.5 and .5;
  // in the second, the pairs after the first are relative lines, giving the points 1,1 then 3,3
  // then 5,1.
  const std::pair<const char*, Box> cases[] = {
      {"M10 10h20v-5.5l-.5.5z", {10, 4.5, 20, 5.5}},
      {"m1 1 2 2 2-2", {1, 1, 4, 2}},
      {"M0 0A10 10 0 0 1 20 0", {0, -10, 20, 10}},
      {"M0 0a1 1 0 0020 0", {0, 0, 20, 10}},  // Radii too small, flags run together.
      {"M0 0Q5 10 10 0T20 0", {0, -5, 20, 10}},
  };
  for (const auto& [data, expected] : cases) {
    const Box box = svg(data).bounds();
    // Adds the distances between the top left corners and between the bottom right ones, so one
    // figure covers place and size.
    EXPECT_NEAR((box.at(0, 0) - expected.at(0, 0)).length() + (box.at(1, 1) - expected.at(1, 1)).length(), 0, 0.01)
        << data;
  }
  // A line command needs two coordinates, and half a pair is an error.
  EXPECT_THROW(svg("M0 0L5"), std::runtime_error);
  EXPECT_THROW(glyph("no-such-glyph", {}), std::runtime_error);
}

}  // namespace
}  // namespace brisolt::art
