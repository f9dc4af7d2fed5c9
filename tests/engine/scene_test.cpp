/*
 * Builds small node trees under the fixture's root and checks what they report: bounds and
 * coordinates, child order, removal, picture sizes, hit areas and sprite frames. The add calls
 * return handles, and one test goes on using them after their nodes are gone. Time advances
 * through run(), so a check made before it sees the immediate effect of a call, and one made after
 * it sees what is timed or deferred. Boxes are written as left, top, right, bottom, with y growing
 * downward.
 */
#include <gmock/gmock.h>

#include "engine/base/missing_assets.h"
#include "engine/picture_fixture.h"
#include "engine/time/tween.h"

namespace brisolt {
namespace {

using testing::ElementsAre;

class SceneTest : public PictureTest {
 protected:
  // Joins the children's names from the back of the drawing order to the front. The tests use
  // names of one letter, so "cba" means that c lies at the back.
  std::string order(const Handle<Group>& group) {
    std::string names;
    for (const Handle<>& child : group->children()) names += child->name();
    return names;
  }
};

// The factor 1.0 turns integer arguments into doubles, since braces would refuse to narrow them.
// The tolerance absorbs the rounding that a rotation brings.
MATCHER_P2(IsAt, x, y, "") { return distance(arg, Point{1.0 * x, 1.0 * y}) < 1e-9; }

TEST_F(SceneTest, AnchorScaleAndRotationCarryThroughNesting) {
  const auto group = root->add_group({.x = 100, .y = 200, .scale = 2, .rotation = 90});
  // Mirrored around its top left anchor at x = 10, the box runs 40 to the left and so covers -30
  // to 10 in its group.
  const auto box = group->add_rect({40, 20}, {}, {.x = 10, .scale = {-1, 1}, .anchor = anchor::top_left});

  EXPECT_EQ(box->bounds(), (Bounds{-30, 0, 10, 20}));
  // The shown width counts the box's own scale without its sign, and not the group's: 40, neither
  // -40 nor 80.
  EXPECT_EQ(box->shown_width(), 40);
  // The box's middle is (-10, 10) in the group. Doubled it is (-20, 20), turned by 90 degrees
  // (-20, -20), and moved by (100, 200) it is (80, 180).
  EXPECT_THAT(box->screen_bounds().center(), IsAt(80, 180));
  // Local points are measured from the box's middle, so (-20, -10) is the anchored corner: (10, 0)
  // in the group, then (20, 0), (0, 20) and at last (100, 220).
  EXPECT_THAT(box->to_screen({-20, -10}), IsAt(100, 220));
  EXPECT_THAT(box->to_local({100, 220}), IsAt(-20, -10));
}

TEST_F(SceneTest, AGroupsBoundsFollowItsChildrenAtAnyDepth) {
  const auto outer = root->add_group({.x = 500, .y = 500});
  // An empty group has no extent. If its position counted, the outer box would stretch to -999.
  outer->add_group({.x = -999});
  outer->add_rect({10, 10}, {}, {.x = 105, .y = 105});
  const auto deep = outer->add_group()->add_circle(5, {}, {.x = 125, .y = 105});
  // The rectangle covers 100 to 110 and the circle 120 to 130 across, both 100 to 110 down, which
  // makes 30 by 10.
  EXPECT_EQ(outer->size(), (Size{30, 10}));

  deep->move_by(10, 10);
  EXPECT_EQ(outer->bounds(), (Bounds{600, 600, 640, 620}));
  // The children's common box, 40 by 20 by now, is centred on the group's own position (500, 500),
  // wherever the children were placed.
  outer->set_anchor_children(true);
  EXPECT_EQ(outer->bounds(), (Bounds{480, 490, 520, 510}));
  deep->remove();
  EXPECT_EQ(outer->bounds(), (Bounds{495, 495, 505, 505}));
}

TEST_F(SceneTest, ChildrenAreReorderedAndMovedButNeverIntoThemselves) {
  const auto a = root->add_group({.name = "a"}), b = root->add_group({.name = "b"}), c = root->add_group({.name = "c"});
  a->to_front();
  c->to_back();
  EXPECT_EQ(order(root), "cba");
  // The index counts places after the node has been taken out: without a, "cb" remains, and place
  // 1 lies between the two.
  root->insert(a, 1);
  EXPECT_EQ(order(root), "cab");

  // An index beyond the end means the end. The three calls after it would each close a loop in the
  // tree, so they must leave it as it is.
  a->insert(b, 99);
  b->insert(a);
  b->insert(b);
  b->insert(root);
  EXPECT_EQ(order(root), "ca");
  EXPECT_EQ(root->find("b")->parent(), a);
}

TEST_F(SceneTest, RemovalEndsEverythingAtOnceAndFreesItAfterTheTurn) {
  const auto window = root->add_group();
  const auto label = window->add_text("x", {});
  // The count of owners shows when the tap callback is destroyed: 2 while the node still holds its
  // copy, 1 once that copy is released.
  const auto witness = std::make_shared<int>();
  label->on_tap([witness](const Tap&) { return true; });
  // Fails the test if the timer outlives the removal, as run(100) would reach its tenth tick.
  label->scope().every(10, [] { FAIL(); });

  window->remove();
  EXPECT_FALSE(label);
  EXPECT_EQ(engine.stage.node_count(), 0);
  // The callback still exists here although the handle is already empty. Freeing it later lets a
  // node be removed from within its own callback.
  EXPECT_EQ(witness.use_count(), 2);
  run(100);
  EXPECT_EQ(witness.use_count(), 1);

  // Calls through a handle without a node do nothing and return an empty value. The last line does
  // the same with a handle that has never had a node.
  EXPECT_FALSE(window->add_image("any.png"));
  window->set_mask(Mask{"any.png"});
  window->to_front();
  label->set_text("y");
  EXPECT_EQ(label->size(), Size{});
  Handle<Sprite>()->play();
}

TEST_F(SceneTest, AnImageTakesThePicturesSizeUnlessOneIsSet) {
  // Only the height is set, so the width comes from the picture and follows when the picture is
  // replaced.
  const auto image = root->add_image(plain(30, 20, red_pixel), {.height = 7});
  EXPECT_EQ(image->size(), (Size{30, 7}));
  image->set_picture(plain(50, 100, red_pixel));
  EXPECT_EQ(image->size(), (Size{50, 7}));
  // The smaller ratio wins: 100 / 50 is 2 and 50 / 100 is 0.5, so the picture of 50 by 100 is
  // shown at half its size.
  EXPECT_EQ(root->add_image(image->picture(), {.fit_width = 100, .fit_height = 50})->scale(), Scale(0.5));
}

TEST_F(SceneTest, PicturesThatCannotBeHadAreListedOnlyWhenShown) {
  // Called for the file it leaves behind, 1.png, which the next line reads.
  plain(4, 4, red_pixel);
  std::string huge = *files::read(documents / "1.png");
  // A PNG file keeps its width in bytes 16 to 19, the highest first, so a 1 in byte 17 adds 65,536
  // to the 4 already there.
  huge[17] = 1;  // Its width becomes 65,540.
  ASSERT_TRUE(files::replace(documents / "huge.png", huge));
  ASSERT_TRUE(files::replace(documents / "junk.png", "junk"));
  // Both this relative path and the absolute one below lead to a picture that exists, but outside
  // the images folder, and count as missing all the same.
  const std::string outside = std::filesystem::relative(documents / "1.png", engine.settings.assets / "images");
  const std::vector<std::string> names{"absent.png", outside, documents / "1.png", document_picture("huge.png"),
                                       document_picture("junk.png")};

  // Asking for a size gives no answer and leaves no entry in the list. Adding an image does, and
  // still yields a node with some width.
  for (const std::string& name : names) EXPECT_FALSE(engine.stage.picture_size(name)) << name;
  EXPECT_TRUE(engine.missing.list().empty());
  for (const std::string& name : names) EXPECT_GT(root->add_image(name)->width(), 0) << name;
  EXPECT_EQ(engine.missing.list().size(), names.size());
}

TEST_F(SceneTest, OnlyChangesThatCanBeSeenAskForAFrame) {
  const auto panel = root->add_group({.visible = false});
  const auto cue = panel->add_image(plain(4, 4, red_pixel));
  const auto label = root->add_text("A", {.size = 10, .color = rgb(0x112233)});
  // Tells whether a change raised the stage's revision. It compares for inequality only, so one
  // change may raise it more than once.
  const auto seen = [this](const std::function<void()>& change) {
    const auto before = engine.stage.revision();
    change();
    return engine.stage.revision() != before;
  };

  EXPECT_FALSE(seen([&] { cue->move_by(0, 5); }));
  // Inside a hidden panel even the cue's own visibility makes no difference. It is switched back
  // on so that the cue appears together with the panel.
  EXPECT_FALSE(seen([&] { cue->set_visible(false); }));
  EXPECT_FALSE(seen([&] { cue->set_visible(true); }));
  EXPECT_TRUE(seen([&] { panel->set_visible(true); }));
  EXPECT_TRUE(seen([&] { cue->move_by(0, 5); }));
  EXPECT_TRUE(seen([&] { cue->set_visible(false); }));
  // The cue was hidden by the line before, so its opacity cannot be seen.
  EXPECT_FALSE(seen([&] { cue->set_alpha(0.5); }));

  // What is set to the value it holds changes nothing.
  EXPECT_FALSE(seen([&] { label->set_text("A"); }));
  EXPECT_FALSE(seen([&] { label->set_color(rgb(0x112233)); }));
  // Opacity is limited to its range, so 7 becomes the full opacity that the label already has.
  EXPECT_FALSE(seen([&] { label->set_alpha(7); }));
  EXPECT_FALSE(seen([&] { label->set_filter({}); }));
  label->set_filter(filter::Hue{.degrees = 30});
  EXPECT_FALSE(seen([&] { label->set_filter(filter::Hue{.degrees = 30}); }));
  EXPECT_FALSE(seen([&] { cue->set_picture(cue->picture()); }));
  // The label was added after the panel and is in front already; sending it to the back does
  // change the order.
  EXPECT_FALSE(seen([&] { label->to_front(); }));
  EXPECT_TRUE(seen([&] { label->to_back(); }));
}

TEST_F(SceneTest, TouchesFollowOutlinesAndMasks) {
  const auto notched = root->add_polygon({{0, 0}, {50, 80}, {100, 0}, {100, 100}, {0, 100}}, {});
  // Counted from the middle of the outline's box, (0, 40) is the point (50, 90), just below the
  // notch's tip at (50, 80). The next point, (50, 50), lies inside the notch.
  EXPECT_TRUE(notched->covers({0, 40}));
  EXPECT_FALSE(notched->covers({0, 0}));
  // (8, 8) lies within the circle's box but about 11.3 from its middle, beyond the radius of 10.
  EXPECT_FALSE(root->add_circle(10, {})->covers({8, 8}));

  // The mask's middle is moved to x = 20, where its white half meets the black one: 15 is let
  // through and 25 is not.
  notched->set_mask(Mask{halves(white_pixel, black_pixel), {20, 0}, 2});
  EXPECT_TRUE(notched->admits({15, 0}));
  EXPECT_TRUE(notched->admits({-45, 0}));
  EXPECT_FALSE(notched->admits({25, 0}));
}

TEST_F(SceneTest, ASpritePlaysItsPassesAndGoesOnWhereItStopped) {
  // Four frames in 400 ms give 100 ms to each.
  const auto sprite = root->add_sprite({plain(40, 10, red_pixel), 10, 10, 4, 400});
  std::vector<std::string> events;
  sprite->on_loop([&] { events.push_back("loop"); });
  sprite->on_end([&] { events.push_back("end"); });
  sprite->set_passes(2);
  run(500);
  EXPECT_EQ(sprite->frame(), 0);

  sprite->play();
  run(250);
  sprite->stop();
  run(1000);
  EXPECT_EQ(sprite->frame(), 2);
  // Playing goes on from frame 2, so 350 ms carry it past the end of the first pass to frame 1.
  // Begun afresh it would still be in that pass.
  sprite->play();
  run(350);
  EXPECT_EQ(sprite->frame(), 1);
  run(1000);
  // The loop callback marks the step from one pass to the next and the end callback the last pass,
  // so two passes give one of each. The last frame then stays.
  EXPECT_THAT(events, ElementsAre("loop", "end"));
  EXPECT_EQ(sprite->frame(), 3);
  EXPECT_FALSE(sprite->playing());

  // After a finished run, unlike after stop(), playing begins again at frame 0.
  sprite->play();
  EXPECT_EQ(sprite->frame(), 0);
}

TEST_F(SceneTest, ASlowSheetTurnsItsFramesOnTheBeatsOfLifeAndAQuickOneOnItsOwn) {
  constexpr Millis beat = 1000 / life_steps_per_second;
  // Starts both sheets halfway between two beats, so that turns on the beat cannot come from the
  // starting time.
  run(beat / 2);
  const auto slow = root->add_sprite({plain(100, 10, red_pixel), 10, 10, 10, 1000});
  const auto quick = root->add_sprite({plain(600, 10, red_pixel), 10, 10, 60, 600});
  slow->play();
  quick->play();
  int slow_turns = 0, quick_turns_off_beat = 0;
  for (Millis passed = 0; passed < 990; ++passed) {
    const int slow_frame = slow->frame(), quick_frame = quick->frame();
    // Steps of one millisecond let the clock be read at the very moment a frame turns.
    run(1);
    if (slow->frame() != slow_frame) {
      ++slow_turns;
      EXPECT_EQ(clock.steady() % beat, 0) << "at " << clock.steady();
    }
    quick_turns_off_beat += quick->frame() != quick_frame && clock.steady() % beat != 0;
  }
  // Ten frames of 100 ms turn nine times before the pass ends. The quick sheet turns every 10 ms,
  // too often for the beats.
  EXPECT_EQ(slow_turns, 9);
  EXPECT_GT(quick_turns_off_beat, 30);
}

}  // namespace
}  // namespace brisolt
