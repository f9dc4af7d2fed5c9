#include "drive/overlaps.h"

#include "drive/gallery_run.h"
#include "drive/known_overlaps.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/shapes.h"
#include "engine/scene/stage.h"
#include "engine/scene/text.h"
#include "engine/widgets/button.h"
#include "support/journey.h"

namespace brisolt {
namespace {

using drive::find_overflowing_labels;
using drive::find_overlaps;
using drive::is_meant;
using drive::Overlap;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Overlaps : public Offline {
 protected:
  Handle<Text> add_label(const Handle<Group>& parent, const std::string& text, Point at) {
    return parent->add_text(text, {.size = 40}, {.x = at.x, .y = at.y});
  }

  /// "text under cover" for each overlap.
  std::vector<std::string> found() const {
    std::vector<std::string> lines;
    for (const Overlap& overlap : find_overlaps(game().engine.stage))
      lines.push_back(overlap.text + " under " + overlap.cover);
    return lines;
  }

  Handle<Group> root = game().engine.stage.root();
};

TEST_F(Overlaps, FindsATextThatAnotherTextOrABadgeCovers) {
  add_label(root, "Recruit", {300, 300});
  add_label(root, "+120", {340, 310});
  add_label(root, "Archery Range", {300, 600});
  root->add_circle(30, {.fill = rgb(0xff0000)}, {.x = 300, .y = 600, .name = "badge"});

  EXPECT_THAT(found(), ElementsAre("Recruit under +120", "Archery Range under shape"));
}

TEST_F(Overlaps, LeavesWhatAPlayerReadsWell) {
  // Its own plate, drawn first.
  root->add_rect({300, 60}, {.fill = grey(0.3)}, {.x = 300, .y = 200});
  add_label(root, "on a plate", {300, 200});
  // A shadow is a copy of the text a little off.
  add_label(root, "shadowed", {303, 403});
  add_label(root, "shadowed", {300, 400});
  // A round badge whose box, but not whose disc, reaches the text's corner.
  add_label(root, "beside a disc", {300, 800});
  root->add_circle(50, {.fill = rgb(0xff0000)}, {.x = 300 + 130, .y = 800 + 60});
  // A panel that hides a text wholly, as the panels hide the town that scrolls under them.
  add_label(root, "under the panel", {300, 1100});
  root->add_rect({600, 120}, {.fill = grey(0.2)}, {.x = 300, .y = 1100});
  // A faint touch area.
  add_label(root, "under a touch area", {300, 1400});
  root->add_rect({200, 100}, {.fill = white.with_alpha(0.01)}, {.x = 300, .y = 1400})->on_tap([](const Tap&) {
    return true;
  });

  EXPECT_THAT(found(), IsEmpty());
}

TEST_F(Overlaps, TakesTheTownBehindAVeilForBackgroundButNotWhatStandsFixed) {
  const Size screen = game().engine.settings.content;
  // The town scrolls: what a window puts over its names is no fault.
  const auto town = root->add_group();
  town->add_rect(screen, {.fill = grey(0.4)}, {.anchor = anchor::top_left})->on_tap([](const Tap&) { return true; });
  add_label(town, "Foundry", {540, 1200});
  // The top panel's figures stand fixed, and a player reads them with the window open.
  add_label(root, "58.07k", {540, 200});
  add_label(root, "4500", {900, 200});
  const auto dialog = root->add_group();
  dialog->add_rect(screen, {.fill = black}, {.anchor = anchor::top_left, .alpha = 0.5})->swallow_touches();
  // The window's plate may hide a figure in part; its crest, standing out above the plate, may not.
  dialog->add_rect({600, 1000}, {.fill = grey(0.2)}, {.x = 540, .y = 1100, .anchor = anchor::top});
  dialog->add_circle(60, {.fill = rgb(0xffd700)}, {.x = 560, .y = 230, .name = "crest"});
  dialog->add_rect({300, 300}, {.fill = grey(0.3)}, {.x = 900, .y = 300});
  add_label(dialog, "Bind your account", {540, 1210});
  add_label(dialog, "Cancel", {560, 1215});

  EXPECT_THAT(found(), ElementsAre("58.07k under shape", "Bind your account under Cancel"));
}

TEST_F(Overlaps, FindsAControlUnderAnotherAndATextRunningOntoOne) {
  const auto button = [&](const std::string& name, Point at, Size size) {
    const auto face = root->add_rect(size, {.fill = grey(0.5)}, {.x = at.x, .y = at.y, .name = name});
    face->on_tap([](const Tap&) { return true; });
    return face;
  };
  // A tab over the second row of cards.
  button("card", {300, 400}, {200, 200});
  button("tab", {380, 480}, {100, 100});
  // A caption beside the skills runs onto the bottom one.
  button("skill", {300, 900}, {120, 120});
  add_label(root, "Free points: 13", {480, 920});
  // What belongs to a control lies on it as meant: its label, its icon, a count on its corner.
  const auto upgrade = root->add_group({.x = 300, .y = 1400, .name = "upgrade"});
  upgrade->add_rect({300, 120}, {.fill = grey(0.5)})->on_tap([](const Tap&) { return true; });
  add_label(upgrade, "Upgrade", {0, 0});
  root->add_circle(30, {.fill = rgb(0x00ff00)}, {.x = 190, .y = 1400, .name = "icon"});
  root->add_circle(30, {.fill = rgb(0xff0000)}, {.x = 450, .y = 1340, .name = "count"});

  std::vector<std::string> named;
  for (const Overlap& overlap : find_overlaps(game().engine.stage))
    named.push_back(overlap.text_names.front() + " under " + overlap.cover);
  EXPECT_THAT(named, ElementsAre("card under shape", "skill under Free points: 13"));
}

TEST(Gallery, FailsOnATextOverAnotherInPersian) {
  const TemporaryFolder folder;
  std::ostringstream report;
  static constexpr auto plant = [](Client&, Game& game) {
    // Names of the map, laid out right to left: an army's over the end of a monster's, and two caravans' alike, a
    // few pixels apart as a shadow would be, but each in its own group.
    const auto root = game.engine.stage.root();
    root->add_text("گرگ درنده", {.size = 40}, {.x = 540, .y = 900, .name = "monster_label"});
    root->add_text("کاروان", {.size = 40}, {.x = 640, .y = 905, .name = "army_label"});
    for (const double x : {300, 306})
      root->add_group({.name = "caravan"})->add_text("کاروان", {.size = 40}, {.x = x, .y = 1200});
  };
  static constexpr auto declare = [](drive::Gallery& gallery) {
    gallery.scene("planted", {.from = drive::From::empty_stage}, plant);
    gallery.scene("planted_meant",
                  {.from = drive::From::empty_stage, .overlaps = {"monster_label>army_label", "caravan>caravan"}},
                  plant);
  };
  const auto run = [&](const char* filter) {
    return drive::run_gallery({{"sample", declare}},
                              {.folder = folder.path(),
                               .filter = filter,
                               .shot_width = 54,
                               .strict_overlaps = true,
                               .client = {.language = Language::far}},
                              report);
  };

  EXPECT_FALSE(run("planted"));
  EXPECT_THAT(report.str(), HasSubstr("FAILED sample-planted\n         overlap: \"گرگ درنده\""));
  EXPECT_THAT(report.str(), HasSubstr("under text \"کاروان\""));
  EXPECT_THAT(report.str(), HasSubstr("overlap: \"کاروان\""));
  EXPECT_THAT(report.str(), HasSubstr("ok     sample-planted_meant\n"));
}

TEST_F(Overlaps, CountsAControlAsAButtonAndCutsLinesToTheirBox) {
  add_label(root, "Tavern", {300, 300});
  root->add_rect({80, 80}, {.fill = grey(0.5)}, {.x = 300, .y = 300, .name = "parade"})->on_tap([](const Tap&) {
    return true;
  });
  // Only its first line can be seen.
  const auto clipped = root->add_text("first\nsecond\nthird", {.size = 40, .width = 300, .height = 50},
                                      {.x = 300, .y = 700, .anchor = anchor::top});
  root->add_rect({80, 30}, {.fill = grey(0.5)}, {.x = 300, .y = 800});

  const auto overlaps = find_overlaps(game().engine.stage);
  ASSERT_EQ(overlaps.size(), 1);
  EXPECT_EQ(overlaps[0].cover_kind, "button");
  EXPECT_EQ(overlaps[0].cover_names.front(), "parade");
}

// A button's label stands on its face, inside the rim: one that a screen lets grow, or whose face it shrinks after
// the label was fitted, reaches onto the rim.
TEST_F(Overlaps, FindsAButtonLabelWiderThanItsFace) {
  const auto add_button = [&](const std::string& label, double y) {
    return root->add<Button>(
        {.picture = "interface/tasks/tasks_button.png", .label = label, .label_style = {.size = 36}},
        {.x = 300, .y = y});
  };
  const auto long_label = add_button("A rather long label for a button", 200);
  const auto grown = add_button("A rather long label for a button", 400);
  grown->label()->shrink_to_fit({});
  const auto narrowed = add_button("Apply", 600);
  narrowed->face()->set_width(narrowed->face()->width() * 0.3);

  EXPECT_LE(long_label->label()->shown_width(), long_label->label_room().width() + 1e-6);
  const auto found = find_overflowing_labels(game().engine.stage);
  ASSERT_EQ(found.size(), 2);
  EXPECT_EQ(found[0].label, "A rather long label for a button");
  EXPECT_GT(found[0].room.top, long_label->screen_bounds().bottom);
  EXPECT_EQ(found[1].label, "Apply");
}

TEST(OverlapMarks, MatchEitherSideOrTheGivenSides) {
  const Overlap overlap{.text = "Archery Range",
                        .cover = "shape",
                        .text_names = {"town_map", "TOWN"},
                        .cover_names = {"queue_1", "DOWN_PANEL"}};
  struct Case {
    std::string mark;
    bool meant;
  };
  for (const auto& [mark, meant] : std::vector<Case>{{"queue_1", true},
                                                     {"Archery", true},
                                                     {"town_map>DOWN_PANEL", true},
                                                     {"DOWN_PANEL>town_map", false},
                                                     {"town_map>TOWN", false},
                                                     {"ring", false}}) {
    EXPECT_EQ(is_meant(overlap, {mark}), meant) << mark;
  }
  EXPECT_NE(drive::known_overlap("town-veteran", overlap), nullptr);
  EXPECT_EQ(drive::known_overlap("town-veteran", {.text = "Archery Range", .cover = "+120"}), nullptr);
}

}  // namespace
}  // namespace brisolt
