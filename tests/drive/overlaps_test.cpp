#include "drive/overlaps.h"

#include "drive/known_overlaps.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/shapes.h"
#include "engine/scene/stage.h"
#include "engine/scene/text.h"
#include "support/journey.h"

namespace brisolt {
namespace {

using drive::find_overlaps;
using drive::is_meant;
using drive::Overlap;
using testing::ElementsAre;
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

TEST_F(Overlaps, TakesWhatLiesBehindAVeilForBackground) {
  add_label(root, "Foundry", {540, 900});
  const auto dialog = root->add_group();
  const Size screen = game().engine.settings.content;
  dialog->add_rect(screen, {.fill = black}, {.anchor = anchor::top_left, .alpha = 0.1})->swallow_touches();
  add_label(dialog, "Bind your account", {540, 910});
  add_label(dialog, "Cancel", {560, 915});

  EXPECT_THAT(found(), ElementsAre("Bind your account under Cancel"));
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
