/*
 * Checks how a scene becomes pixels: tests build nodes under the root, then either capture a
 * picture and compare its pixels, or call prepare() and inspect the frame's quads and batches.
 * prepare() tells whether there is something new to draw, draw() paints it, and show() puts it in
 * sight. The tests of partial drawing compare what draw() leaves on the surface with a full
 * redraw. Others work without a scene, on damage rectangles, draw lists, the visible parts of a
 * bitmap and the libraries that decode and keep pictures.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/base/missing_assets.h"
#include "engine/picture_fixture.h"
#include "engine/pictures/picture_library.h"
#include "engine/pictures/shared_pictures.h"
#include "engine/render/renderer.h"
#include "engine/scene/boxes.h"
#include "engine/scene/group.h"

namespace brisolt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Color red = rgb(0xff0000), green = rgb(0x00ff00), blue = rgb(0x0000ff);

// Allows each colour channel to be 3 off, for rounding and lossy files; alpha is not compared.
MATCHER_P(Resembles, expected, "") {
  return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b)}) <= 3;
}

class RenderTest : public PictureTest {
 protected:
  // A tenth of the 1080 by 1920 units that the tests below use to cover the screen.
  static constexpr Size window{108, 192};

  /// The top left 100 by 100 units of the screen, over white.
  Bitmap shot() { return renderer.capture(*root.get(), {0, 0, 100, 100}, {100, 100}).value(); }

  /// The pixels of the box that are not white.
  int inked(const PixelBox& box) {
    // Reducing the box to its own size averages nothing and merely cuts it out. The comparison is
    // exact, so a pixel that an edge covers in part counts as inked.
    const Bitmap part = shot().reduced(box, box.width, box.height);
    return std::count_if(part.data(), part.data() + box.width * box.height, [](Pixel p) { return p != white_pixel; });
  }

  Renderer renderer{GlContext::offscreen(1, 1), engine.stage};
};

TEST_F(RenderTest, DrawsInOrderWithTintAndInheritedAlphaInOneCall) {
  const auto back = root->add_rect({100, 100}, {.fill = red}, {.x = 50, .y = 50});
  root->add_image(plain(20, 20, white_pixel), {.x = 20, .y = 20})->set_color(green);
  root->add_group({.alpha = 0.5})->add_image(plain(20, 20, {0, 0, 255, 128}), {.x = 80, .y = 20});
  // The negative scale mirrors the picture about its centre at x = 20, so its blue right half
  // shows at x = 15.
  root->add_image(halves(green_pixel, blue_pixel), {.x = 20, .y = 80, .scale = {-1, 1}});
  root->add_circle(10, {.fill = blue}, {.x = 80, .y = 80, .visible = false});
  root->add_text("label", {}, {.x = 500, .y = 500});

  const Bitmap first = shot();
  EXPECT_EQ(first.at(20, 20), green_pixel);
  // The picture's alpha of 128 and the group's 0.5 make a quarter: red falls to 255 * 0.75 = 191
  // and blue rises to 64.
  EXPECT_THAT(first.at(80, 20), Resembles(Pixel{191, 0, 64}));
  EXPECT_EQ(first.at(15, 80), blue_pixel);
  EXPECT_EQ(first.at(80, 80), red_pixel);
  // The label lies outside the shot but on the screen, so the single batch holds a shape, tinted
  // pictures and text together.
  renderer.prepare(window);
  EXPECT_EQ(renderer.frame().batches.size(), 1);

  back->to_front();
  EXPECT_EQ(shot().at(20, 20), red_pixel);
}

TEST_F(RenderTest, ShapesHaveTheirOutlinesAndSmoothEdges) {
  // The rectangle spans 5 to 45, and its stroke lies half on either side of the outline, from 3 to
  // 7. So pixel 4 is blue, while the rounding leaves the corner at (5, 5) white.
  root->add_rect({40, 40}, {.fill = red, .stroke = blue, .stroke_width = 4, .corner_radius = 15}, {.x = 25, .y = 25});
  // The second point makes a notch. Placed around (75, 25), the shape begins at (55, 5), so pixel
  // (75, 15) falls into the notch and (75, 40) into the strip below it.
  root->add_polygon({{0, 0}, {20, 30}, {40, 0}, {40, 40}, {0, 40}}, {.fill = green}, {.x = 75, .y = 25});
  root->add_line({{0, 80.5}, {100, 80.5}}, black, 4);

  const Bitmap pixels = shot();
  EXPECT_EQ(pixels.at(25, 25), red_pixel);
  EXPECT_EQ(pixels.at(25, 4), blue_pixel);
  EXPECT_EQ(pixels.at(5, 5), white_pixel);
  EXPECT_EQ(pixels.at(75, 15), white_pixel);
  EXPECT_EQ(pixels.at(75, 40), green_pixel);
  EXPECT_EQ(pixels.at(50, 80), black_pixel);
  // The line is 4 wide around y = 80.5 and begins at 78.5, which covers half of pixel row 78 and
  // gives a middle grey.
  EXPECT_THAT(pixels.at(50, 78), Resembles(Pixel{128, 128, 128}));
}

TEST_F(RenderTest, ClipsNestAndTurn) {
  const auto outer = root->add_group({.x = 50, .y = 50});
  const auto inner = outer->add_group();
  inner->add_rect({500, 500}, {.fill = red});
  outer->set_clip(Bounds{-30, -30, 30, 30});
  inner->set_clip(Bounds{0, -99, 99, 0});
  // Both clips together leave 0 to 30 across and -30 to 0 down, seen from the group's place at
  // (50, 50): 30 * 30 = 900 pixels, from (50, 20) on the screen.
  EXPECT_EQ(inked({0, 0, 100, 100}), 900);
  EXPECT_EQ(inked({50, 20, 30, 30}), 900);

  outer->set_rotation(45);
  // Turned by 45 degrees, the square stands on its corner and reaches from x = 50 to about 92
  // along y = 50. The pixel (88, 33) is inside the box around the turned square but outside the
  // square itself, so a clip widened to that box would fail here.
  EXPECT_EQ(shot().at(71, 50), red_pixel);
  EXPECT_EQ(shot().at(88, 33), white_pixel);
}

TEST_F(RenderTest, MasksNestAndTheirRimGoesOn) {
  const auto group = root->add_group({.x = 50, .y = 50});
  const auto box = group->add_rect({100, 100}, {.fill = red});
  // The mask is 20 wide and centred at x = 70, so it turns from opaque to transparent there. Left
  // of the mask its opaque rim goes on, which keeps columns 0 to 69 visible.
  group->set_mask(Mask{halves(white_pixel, {255, 255, 255, 0}), {20, 0}});
  // This mask hides by its blackness, as its pixels are opaque throughout. The scale of -1 turns
  // it upside down, so the lower half of the box stays.
  box->set_mask(Mask{painted(20, 20, [](int, int y) { return y < 10 ? white_pixel : black_pixel; }), {}, {1, -1}});
  EXPECT_EQ(inked({0, 0, 100, 100}), 70 * 50);
  EXPECT_EQ(inked({0, 50, 70, 50}), 70 * 50);

  // An empty mask takes the group's mask away; the box keeps its own, so the full width of the
  // lower half shows.
  group->set_mask({});
  EXPECT_EQ(inked({0, 0, 100, 100}), 100 * 50);
}

TEST_F(RenderTest, ColourFilters) {
  const Pixel orange{200, 100, 0, 255};
  const auto image = root->add_image(plain(20, 20, orange), {.x = 50, .y = 50});
  // Grey is weighted by brightness: 0.299 * 200 + 0.587 * 100 is about 119, which monotone then
  // gives to blue. Brightness adds 0.4 * 255 = 102 to each channel and stops at 255. A hue turn of
  // 120 degrees hands each channel's value on to the next. The empty filter comes last and has to
  // bring the picture's own colour back.
  const std::pair<Filter, Pixel> cases[] = {
      {filter::Saturation{0}, {119, 119, 119}}, {filter::Brightness{0.4}, {255, 202, 102}},
      {filter::Hue{120}, {0, 200, 100}},        {filter::Monotone{blue}, {0, 0, 119}},
      {filter::Sepia{0.5}, {178, 119, 54}},     {{}, orange}};
  for (const auto& [filter, expected] : cases) {
    image->set_filter(filter);
    EXPECT_THAT(shot().at(50, 50), Resembles(expected)) << "filter " << filter.index();
  }

  // Text is filtered too. The letter is so large that its stem covers the centre pixel, and its
  // colour is the same orange, so the same grey is due.
  root->add_text("I", {.size = 300, .color = rgb(0xc86400)}, {.x = 50, .y = 50})->set_filter(filter::Saturation{0});
  EXPECT_THAT(shot().at(50, 50), Resembles(Pixel{119, 119, 119}));
}

TEST_F(RenderTest, TintsAndFiltersThatChangeNothingDoNotBreakABatch) {
  const std::string grey = plain(10, 10, {128, 128, 128, 255});
  root->add_image(grey, {.x = 10, .y = 10})->set_color(red);
  const auto middle = root->add_image(grey, {.x = 30, .y = 10});
  root->add_image(grey, {.x = 50, .y = 10})->set_color(blue);
  // The middle picture lies between two unfiltered ones in drawing order. A filter that alters
  // colours therefore splits the frame into three batches, and one whose amount is neutral must
  // leave it at one.
  const std::pair<Filter, std::size_t> cases[] = {
      {{}, 1},
      {filter::Saturation{1}, 1},
      {filter::Hue{0}, 1},
      {filter::Brightness{0}, 1},
      {filter::Sepia{0}, 1},
      {filter::Saturation{0}, 3},
      {filter::Monotone{green}, 3},
  };
  for (const auto& [filter, calls] : cases) {
    middle->set_filter(filter);
    renderer.prepare(window);
    EXPECT_EQ(renderer.frame().batches.size(), calls) << "filter " << filter.index();
  }
  middle->set_filter(filter::Hue{0});
  // The tints still reach their own pictures within the shared batch: grey 128 times red is (128,
  // 0, 0), and the untinted picture between them stays grey.
  EXPECT_EQ(shot().at(10, 10), (Pixel{128, 0, 0, 255}));
  EXPECT_EQ(shot().at(30, 10), (Pixel{128, 128, 128, 255}));
}

TEST_F(RenderTest, ZoomBlurSmearsOutwardsAndWobbleMovesWithTime) {
  const auto image = root->add_image(painted(100, 100, [](int x, int) { return x < 40 ? black_pixel : white_pixel; }),
                                     {.anchor = anchor::top_left});
  // The blur starts from the middle of the left edge. The values fit an average from each pixel
  // halfway back to that point: at x = 53 it runs from 26.5 to 53, about half of it on either side
  // of the edge at 40, while at 35 it meets just black and at 90 just white.
  image->set_filter(filter::ZoomBlur{{0, 0.5}, 0.5});
  EXPECT_EQ(shot().at(35, 50), black_pixel);
  EXPECT_NEAR(shot().at(53, 50).r, 128, 20);
  EXPECT_EQ(shot().at(90, 50), white_pixel);

  image->set_filter(filter::Wobble{10});
  // One row suffices: its count of black pixels is where the edge lies, which the wobble shifts as
  // time passes.
  const int before = inked({0, 50, 100, 1});
  leap(1200);
  EXPECT_GT(std::abs(inked({0, 50, 100, 1}) - before), 3);
}

TEST_F(RenderTest, TextIsCutOffAtItsHeight) {
  // Three lines need more than 60 units, so ink has to reach the last rows above the limit and
  // stop there, in the middle of a letter rather than at the end of a line.
  root->add_text("H\nH\nH", {.color = black, .height = 60}, {.anchor = anchor::top_left});
  EXPECT_GT(inked({0, 55, 100, 5}), 0);
  EXPECT_EQ(inked({0, 60, 100, 40}), 0);
}

TEST_F(RenderTest, ShrunkenPicturesAreSmoothAndTilesAndFramesShowNoSeams) {
  // One column in four is white, so a smooth reduction gives 255 / 4, about 64, throughout.
  // Picking single pixels at this scale would show light and dark bands instead. The picture ends
  // at 256 * 0.23, about 59, hence the check up to 55.
  const auto stripes = painted(256, 256, [](int x, int) { return x % 4 ? black_pixel : white_pixel; });
  root->add_image(stripes, {.scale = 0.23, .anchor = anchor::top_left});
  // The offset and the scale put the borders of the tiles, 3.7 pixels apart, between whole pixels.
  // A gap would let white through, and filtering across the frame's border would mix in the red
  // frame next to it.
  const auto tiles = root->add_group({.x = -0.3, .y = 80, .scale = 0.37});
  const Sheet sheet{halves(red_pixel, blue_pixel), 10, 20, 2};
  for (int i = 0; i < 30; ++i) tiles->add_sprite(sheet, {.x = i * 10.0})->set_frame(1);

  const Bitmap pixels = shot();
  for (int x = 0; x < 55; ++x) EXPECT_THAT(pixels.at(x, 20), Resembles(Pixel{64, 64, 64})) << x;
  for (int x = 0; x < 100; ++x) EXPECT_EQ(pixels.at(x, 80), blue_pixel) << x;
}

TEST_F(RenderTest, ANodesLookStaysWhenTheNodeBeforeItJoinsItsBatchOrLeavesIt) {
  const auto before = root->add_image(plain(8, 8, red_pixel), {.x = 100, .y = 100});
  const auto after = root->add_image(plain(8, 8, blue_pixel), {.x = 300, .y = 300});
  // Prepares a new frame and returns the look that the second picture has in it, or 0 if it left
  // no footprint. The first picture has to change visibly before each call, as prepare() must
  // return true.
  const auto look_of_after = [&] {
    EXPECT_TRUE(renderer.prepare(window));
    const auto found = std::ranges::find(renderer.frame().footprints, after.get(), &Footprint::node);
    return found == renderer.frame().footprints.end() ? 0 : found->look;
  };
  // A filter keeps the first picture in a batch of its own; without one the second joins its batch.
  before->set_filter(filter::Saturation{0.5});
  const std::uint64_t apart = look_of_after();
  before->set_filter(filter::Saturation{1});
  // Were the look to depend on a node's place in its batch, the second picture would count as
  // changed and be drawn again for nothing.
  EXPECT_EQ(look_of_after(), apart);
  EXPECT_EQ(renderer.frame().batches.size(), 1);
}

TEST_F(RenderTest, OnlyAVisibleChangeMakesAFrame) {
  const auto covered = root->add_rect({50, 50}, {}, {.x = 100, .y = 100});
  const auto cover = root->add_image(plain(8, 8, red_pixel), {.width = 1080, .height = 1920, .anchor = {0, 0}});
  const auto outside = root->add_rect({50, 50}, {}, {.x = -500, .y = 100});
  const auto sprite = root->add_sprite({halves(red_pixel, blue_pixel), 10, 20, 2, 200}, {.x = 100, .y = 100});
  sprite->play();
  EXPECT_TRUE(renderer.prepare(window));
  // Just the cover and the sprite are drawn: the cover is opaque and hides what lies below it, and
  // the other rectangle is off the screen.
  EXPECT_EQ(renderer.frame().quads.size(), 2);

  covered->move_by(50, 0);
  outside->move_by(50, 0);
  // The sprite has two frames in 200 ms, 100 ms each. The leaps add up to 50, 90 and 140 ms, so
  // the third is the first to pass the turn.
  leap(50);
  EXPECT_FALSE(renderer.prepare(window));
  // Nothing is built while only the sprite plays, until it turns: to its second frame, on the first beat of life after
  // its 100 ms.
  const std::uint64_t built = renderer.frames_built();
  leap(40);
  EXPECT_FALSE(renderer.prepare(window));
  EXPECT_EQ(renderer.frames_built(), built);
  leap(50);
  EXPECT_TRUE(renderer.prepare(window));

  sprite->stop();
  EXPECT_FALSE(renderer.prepare(window));
  // This rectangle was added after the cover, so it shows as soon as it is on the screen.
  outside->set_x(500);
  EXPECT_TRUE(renderer.prepare(window));
  // A translucent cover hides nothing any more, so the covered rectangle is drawn again and makes
  // four quads.
  cover->set_alpha(0.9);
  EXPECT_TRUE(renderer.prepare(window));
  EXPECT_EQ(renderer.frame().quads.size(), 4);
}

TEST(Damage, MergesWhatOverlapsAndStaysWithinItsRectangles) {
  Damage damage;
  damage.add({0, 0, 10, 10});
  damage.add({10, 0, 20, 10});  // Touches, and stays apart.
  damage.add({5, 5, 15, 15});   // Overlaps both, and takes them in.
  ASSERT_EQ(damage.rectangles().size(), 1);
  EXPECT_EQ(damage.rectangles()[0], (Bounds{0, 0, 20, 15}));
  // An empty box adds nothing: the area stays 20 * 15 = 300.
  damage.add({0, 0, 0, 10});
  EXPECT_EQ(damage.area(), 300);

  // More separate boxes than the limit allows, so some must be merged. Merging may cover more than
  // was added, but the results may not overlap, nor lose the first box.
  for (int i = 1; i <= 20; ++i) damage.add({i * 100.0, 0, i * 100.0 + 10, 10});
  EXPECT_EQ(damage.rectangles().size(), Damage::most_rectangles);
  for (std::size_t a = 0; a < damage.rectangles().size(); ++a) {
    for (std::size_t b = a + 1; b < damage.rectangles().size(); ++b) {
      const Bounds shared = intersection(damage.rectangles()[a], damage.rectangles()[b]);
      EXPECT_FALSE(shared.width() > 0 && shared.height() > 0) << a << " " << b;
    }
  }
  EXPECT_TRUE(std::ranges::any_of(damage.rectangles(), [](const Bounds& box) {
    return encloses(box, {0, 0, 20, 15});
  }));
}

TEST(Damage, ComesFromNodesThatChangedAppearedWentOrChangedPlaces) {
  // Made-up addresses that merely tell nodes apart; they must not be followed.
  const std::array<Node*, 4> nodes{reinterpret_cast<Node*>(8), reinterpret_cast<Node*>(16), reinterpret_cast<Node*>(24),
                                   reinterpret_cast<Node*>(32)};
  // Each box is one unit wide and begins at x, so the left edges that come back tell which nodes
  // were damaged, and where.
  const auto at = [&](int node, int look, double x) {
    return Footprint{nodes[node], std::uint64_t(look), {x, 0, x + 1, 1}};
  };
  const std::vector<Footprint> before{at(0, 1, 0), at(1, 1, 10), at(2, 1, 20)};
  const auto between = [&](std::vector<Footprint> after) {
    std::vector<double> lefts;
    const Damage damage = Damage::between(before, after);
    for (const Bounds& box : damage.rectangles()) lefts.push_back(box.left);
    std::ranges::sort(lefts);
    return lefts;
  };
  EXPECT_THAT(between(before), IsEmpty());
  EXPECT_THAT(between({at(0, 1, 0), at(1, 2, 10), at(2, 1, 20)}), ElementsAre(10));
  // A node that moves damages two places, the one it left and the one it now takes.
  EXPECT_THAT(between({at(0, 1, 0), at(1, 1, 15), at(2, 1, 20)}), ElementsAre(10, 15));
  EXPECT_THAT(between({at(0, 1, 0), at(2, 1, 20)}), ElementsAre(10));
  EXPECT_THAT(between({at(3, 1, 5), at(0, 1, 0), at(1, 1, 10), at(2, 1, 20)}), ElementsAre(5));
  // Order matters because nodes may cover each other: two that swap places damage both, though
  // neither changed in itself.
  EXPECT_THAT(between({at(1, 1, 10), at(0, 1, 0), at(2, 1, 20)}), ElementsAre(0, 10));
  EXPECT_THAT(between({at(2, 1, 20), at(0, 1, 0), at(1, 1, 10)}), ElementsAre(0, 10, 20));
  // Two changed nodes and one that went damage 3 units, more than the limit of 1.5, so the whole
  // frame is given up to drawing.
  EXPECT_TRUE(Damage::between(before, std::vector{at(0, 2, 0), at(1, 2, 10)}, 1.5).whole());
}

TEST_F(RenderTest, DrawsOnlyWhatChangedOverTheLastFrameAndTheWholeOfItWhenItMust) {
  const Size surface{216, 384};
  Renderer partial(GlContext::offscreen(216, 384), engine.stage);
  root->add_image(halves(green_pixel, blue_pixel), {.width = 1080, .height = 1920, .anchor = anchor::top_left});
  const auto mover = root->add_circle(30, {.fill = red.with_alpha(0.5)}, {.x = 200, .y = 200});
  const auto fader = root->add_group({.x = 800, .y = 1500});
  fader->add_text("label", {.size = 60});
  // Compares the pixels that the last partial draw left with a full redraw of the same frame. The
  // redraw also means that the next step starts from a complete picture.
  const auto expect_whole_frame = [&](const std::string& step) {
    const Bitmap drawn = partial.surface_pixels();
    partial.draw(true);
    const Bitmap whole = partial.surface_pixels();
    EXPECT_TRUE(std::equal(drawn.data(), drawn.data() + drawn.width() * drawn.height(), whole.data())) << step;
  };
  ASSERT_TRUE(partial.prepare(surface));
  partial.draw();
  EXPECT_EQ(partial.drawn_share(), 1);

  mover->move_by(40, 10);
  ASSERT_TRUE(partial.prepare(surface));
  partial.draw();
  EXPECT_LT(partial.drawn_share(), 0.05);
  expect_whole_frame("moved");
  fader->set_alpha(0.3);
  // Behind the opaque background the circle vanishes. Its old place must be painted over, though
  // the circle itself is no longer drawn.
  mover->to_back();
  ASSERT_TRUE(partial.prepare(surface));
  partial.draw();
  EXPECT_LT(partial.drawn_share(), 0.1);
  expect_whole_frame("faded, and sent behind the background");
  fader->remove();
  ASSERT_TRUE(partial.prepare(surface));
  partial.draw();
  expect_whole_frame("removed");
  EXPECT_FALSE(partial.prepare(surface));

  ASSERT_TRUE(partial.prepare({200, 300}));
  partial.draw();
  EXPECT_EQ(partial.drawn_share(), 1) << "resized";
}

TEST_F(RenderTest, PartialFramesStartFromAnUnderlayOfWhatStaysTheSameBelowTheChange) {
  const Size surface{216, 384};
  Renderer partial(GlContext::offscreen(216, 384), engine.stage);
  // A filter keeps the picture in a batch of its own.
  const auto ground =
      root->add_image(halves(green_pixel, blue_pixel), {.width = 1080, .height = 1920, .anchor = anchor::top_left});
  ground->set_filter(filter::Saturation{0.5});
  root->add_rect({600, 600}, {.fill = red.with_alpha(0.4)}, {.x = 500, .y = 900});
  root->add_text("label", {.size = 60}, {.x = 500, .y = 1000});
  const auto mover = root->add_circle(30, {.fill = blue.with_alpha(0.5)}, {.x = 200, .y = 200});
  double share = 1;
  // Leaves the share as it was when there is nothing to draw. It is read before the full redraw,
  // which would replace it.
  const auto frame = [&](const std::string& step) {
    if (!partial.prepare(surface)) return;
    partial.draw();
    share = partial.drawn_share();
    const Bitmap drawn = partial.surface_pixels();
    partial.draw(true);
    const Bitmap whole = partial.surface_pixels();
    EXPECT_TRUE(std::equal(drawn.data(), drawn.data() + drawn.width() * drawn.height(), whole.data())) << step;
  };
  // The first span of frames holds the first frame, which is all new.
  for (int step = 0; step <= 2 * Renderer::frames_to_settle + 1; ++step) {
    // Moves on each step, so that each frame has something to draw while the rest of the scene
    // stays the same.
    mover->set_position(200 + step % 20 * 30, 200 + step * 10);
    frame(fmt::format("moved {} times", step));
  }
  // The picture, under the batch of the shade, the label and the mover.
  EXPECT_EQ(partial.underlay_batches(), 1);
  EXPECT_LT(share, 0.1);
  // The change now lies where translucent nodes cover the picture, so drawing over the underlay
  // must blend them in the right order and just once.
  mover->set_position(500, 900);
  frame("moved over the shade and the label");

  // A change below it is drawn without it, and it goes.
  ground->set_filter(filter::Saturation{0.6});
  mover->move_by(10, 0);
  frame("the picture changed");
  EXPECT_EQ(partial.underlay_batches(), 0);
}

TEST(DrawList, CommonBatchesDrawTheSameQuadsUnderTheSameStateMasksAndFilters) {
  const auto quad = [](float x) { return Quad{Vertex{x, 0}, Vertex{x + 1, 0}, Vertex{x + 1, 1}, Vertex{x, 1}}; };
  // Neighbours of equal state share a batch: the first two quads make one, the masked quad and the
  // last one make two more. The last cannot join the first, as that would change the drawing
  // order.
  DrawList list;
  list.masks.push_back({.texture = 7});
  list.add({.texture = 1}, quad(0));
  list.add({.texture = 1}, quad(1));
  list.add({.texture = 2, .mask = 0}, quad(2));
  list.add({.texture = 1}, quad(3));
  EXPECT_EQ(common_batches(list, list), 3);

  DrawList moved = list;
  // The third quad belongs to the second batch, so just the first batch before it is still common.
  // Batches after a difference do not count, even if they are equal.
  moved.quads[2][0].x = 2.5;
  EXPECT_EQ(common_batches(list, moved), 1);
  DrawList other_mask = list;
  // The batch's mask index is unchanged; the mask it points to has to be compared as well.
  other_mask.masks[0].texture = 8;
  EXPECT_EQ(common_batches(list, other_mask), 1);
  DrawList shorter = list;
  shorter.batches.pop_back();
  shorter.quads.pop_back();
  EXPECT_EQ(common_batches(list, shorter), 2);
  DrawList fewer = list;
  // The state of the first batch is equal but its number of quads is not, and so nothing is
  // common.
  fewer.batches[0].quads = 1;
  EXPECT_EQ(common_batches(list, fewer), 0);
}

TEST(VisibleParts, LeaveOutTheEmptyInsideOfALargePictureButNothingThatFilteringReaches) {
  constexpr int side = 300, rim = 10;
  Bitmap frame(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      if (std::min({x, y, side - 1 - x, side - 1 - y}) < rim) frame.at(x, y) = red_pixel;
    }
  }
  // A dot alone, next to a cell's edge.
  frame.at(150, 160) = blue_pixel;
  const Parts parts = frame.visible_parts();
  ASSERT_TRUE(parts);
  // Counts the parts that hold a pixel. Parts are given in fractions of the picture, and their
  // right and bottom edges are left out, so that a pixel on a shared border counts once.
  const auto inside = [&](double x, double y) {
    return std::ranges::count_if(*parts, [&](const Bounds& part) {
      return part.left * side <= x && x < part.right * side && part.top * side <= y && y < part.bottom * side;
    });
  };
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Two parts over the same pixel would draw it twice, which shows where it is translucent.
      EXPECT_LE(inside(x, y), 1) << x << ", " << y;
      bool reached = false;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          // A pixel next to a visible one counts as well, since smooth filtering blends neighbours
          // and would otherwise cut the edge off.
          reached |= nx >= 0 && ny >= 0 && nx < side && ny < side && frame.at(nx, ny).a > 0;
        }
      }
      if (reached) {
        ASSERT_EQ(inside(x, y), 1) << x << ", " << y;
      }
    }
  }
  EXPECT_EQ(inside(100, 100), 0);
  EXPECT_EQ(inside(200, 220), 0);

  EXPECT_FALSE(Bitmap(side, side, red_pixel).visible_parts()) << "Nothing to leave out";
  EXPECT_FALSE(Bitmap(64, 64).visible_parts()) << "Too small to be worth it";
}

TEST_F(RenderTest, APictureThatIsEmptyInsideIsDrawnInPartsThatShowItWhole) {
  constexpr int side = 300;
  root->add_image(painted(side, side,
                          [](int x, int y) {
                            return std::min({x, y, side - 1 - x, side - 1 - y}) < 20 ? red_pixel : Pixel{};
                          }),
                  {.width = side, .height = side, .anchor = anchor::top_left});
  // Shown at its own size.
  const Size phone{1080, 1920};
  // The first call sets the decoding going, and the second one uses its result.
  renderer.prepare(phone);
  engine.wait_for_workers();
  ASSERT_TRUE(renderer.prepare(phone));
  EXPECT_GT(renderer.frame().quads.size(), 1);
  const Bitmap pixels = renderer.capture(*root.get(), {0, 0, side, side}, {side, side}).value();
  // Walks along the four sides within the rim, so that a gap between two parts would show as
  // white. The rim is 20 wide, from 0 to 19 and from 280 to 299.
  for (const int at : {0, 10, 19, 150, 280, 299}) {
    for (const auto& [x, y] : {std::pair{at, 5}, {at, 294}, {5, at}, {294, at}}) {
      EXPECT_EQ(pixels.at(x, y), red_pixel) << x << ", " << y;
    }
  }
  EXPECT_EQ(pixels.at(150, 150), white_pixel);
  EXPECT_EQ(pixels.at(25, 150), white_pixel);
}

TEST_F(RenderTest, ALargePictureIsDecodedOnAWorkerAndComesInOnALaterFrame) {
  root->add_image(plain(300, 200, red_pixel), {.x = 50, .y = 50});
  renderer.prepare(window);
  // A picture still being decoded is left out of the frame, and its arrival alone must count as a
  // change.
  EXPECT_TRUE(renderer.frame().quads.empty());
  engine.wait_for_workers();
  EXPECT_TRUE(renderer.prepare(window));
  EXPECT_EQ(renderer.frame().quads.size(), 1);
  EXPECT_FALSE(renderer.prepare(window));
}

// A start shows its first screen whole, not its texts on black while the pictures behind them are being decoded.
TEST_F(RenderTest, TheFirstFrameWaitsAWhileForItsPicturesAndNoLaterFrameDoes) {
  root->add_image(plain(300, 200, red_pixel), {.x = 50, .y = 50});
  renderer.prepare(window);
  EXPECT_FALSE(renderer.ready_to_show());
  engine.wait_for_workers();
  renderer.prepare(window);
  ASSERT_TRUE(renderer.ready_to_show());
  renderer.draw();
  // Once a frame has been shown the wait is over, so the next picture may still be missing without
  // holding a frame back.
  renderer.show();
  root->add_image(plain(300, 200, blue_pixel), {.x = 50, .y = 50});
  renderer.prepare(window);
  EXPECT_TRUE(renderer.ready_to_show());

  Renderer patient(GlContext::offscreen(1, 1), engine.stage);
  root->add_image(plain(300, 200, green_pixel), {.x = 50, .y = 50});
  patient.prepare(window);
  EXPECT_FALSE(patient.ready_to_show());
  // No worker is waited for here: time alone ends the wait, so a slow picture cannot keep the
  // screen empty for good.
  clock.advance(Renderer::first_frame_patience);
  EXPECT_TRUE(patient.ready_to_show());
}

// A screen that opens over another, as the town over the map, keeps the other in sight until its ground has come.
TEST_F(RenderTest, AfterTheStageAsksForItFramesAwaitTheirPicturesAWhile) {
  // Gets the first frame out of the way, as it would wait by itself.
  renderer.prepare(window);
  renderer.draw();
  renderer.show();
  for (const Pixel color : {red_pixel, blue_pixel}) {
    engine.stage.await_pictures();
    root->add_image(plain(300, 200, color), {.x = 50, .y = 50});
    renderer.prepare(window);
    EXPECT_FALSE(renderer.ready_to_show());
    // The red round ends its wait by the picture's arrival, the blue one by the clock running out.
    if (color == red_pixel) {
      engine.wait_for_workers();
      renderer.prepare(window);
    } else {
      clock.advance(Renderer::first_frame_patience);
    }
    EXPECT_TRUE(renderer.ready_to_show());
  }
  // Once it has been whole, or has waited long enough, a frame waits no more.
  root->add_image(plain(300, 200, green_pixel), {.x = 50, .y = 50});
  renderer.prepare(window);
  EXPECT_TRUE(renderer.ready_to_show());
}

TEST_F(RenderTest, LargePicturesGoToTheCardOverSeveralFramesButAShotHasThemAll) {
  constexpr Size screen{1080, 1920};
  root->add_image(plain(1500, 1400, red_pixel), {.x = 300, .y = 700});
  root->add_image(plain(1500, 1400, blue_pixel), {.x = 800, .y = 1300});
  const Bitmap whole = renderer.snapshot(screen).value();
  EXPECT_EQ(whole.at(100, 100), red_pixel);
  EXPECT_EQ(whole.at(1000, 1800), blue_pixel);

  // A renderer that has no textures yet. Each prepare() brings in one more of the pictures, and
  // the call after the last finds nothing new.
  Renderer other(GlContext::offscreen(1, 1), engine.stage);
  for (const std::size_t quads : {1, 2}) {
    EXPECT_TRUE(other.prepare(screen));
    EXPECT_EQ(other.frame().quads.size(), quads);
  }
  EXPECT_FALSE(other.prepare(screen));
}

TEST_F(RenderTest, TexturesLeaveUnderTheBudgetAndComeBackInAnyContext) {
  constexpr std::size_t budget = 10'000;
  Renderer frugal(GlContext::offscreen(1, 1), engine.stage, budget);
  const Pixel colors[] = {red_pixel, green_pixel, blue_pixel};
  std::vector<std::string> pictures;
  // Each picture takes 1000 * 2 * 4 = 8000 bytes, so the budget holds one but not two. Going back
  // to the first picture at the end asks for a texture that had to leave.
  for (const Pixel color : colors) pictures.push_back(plain(1000, 2, color));
  const auto image = root->add_image("", {.x = 50, .y = 50});
  for (const int index : {0, 1, 2, 0}) {
    image->set_picture(pictures[index]);
    EXPECT_EQ(frugal.capture(*image.get(), {0, 0, 100, 100}, {100, 100})->at(50, 50), colors[index]);
    EXPECT_LE(frugal.texture_bytes(), budget);
    // Draws the same picture with the fixture's renderer in between, so the two contexts take
    // turns and must not mix up their textures.
    EXPECT_EQ(shot().at(50, 50), colors[index]);
  }
}

TEST_F(PictureTest, DecodedPicturesThatTheCardHoldsWholeAreTheFirstToGo) {
  constexpr int side = 20;
  constexpr std::size_t picture_bytes = side * side * sizeof(Pixel);
  MissingAssets missing;
  PictureLibrary library(documents.path(), documents.path(), missing, nullptr, 2 * picture_bytes);
  const std::string names[] = {plain(side, side, red_pixel), plain(side, side, green_pixel),
                               plain(side, side, blue_pixel)};
  const auto first_pixel = [&](const std::string& name) {
    return library.pixels(library.look_up(name)).bitmap->at(0, 0);
  };
  EXPECT_EQ(first_pixel(names[0]), red_pixel);
  EXPECT_EQ(first_pixel(names[1]), green_pixel);
  // The second picture is marked as held by the card. Three pictures exceed the budget of two, so
  // trim() must drop this one, although the first was used longer ago.
  library.copied_whole(library.look_up(names[1]));
  EXPECT_EQ(first_pixel(names[2]), blue_pixel);
  library.trim();
  // The files change under the library, which tells what it has kept from what it decodes again.
  for (const std::string& name : {names[0], names[1]}) {
    EXPECT_TRUE(save_png(Bitmap(side, side, black_pixel), documents / name.substr(document_prefix.size())));
  }
  // Red can come just from memory, as the file is black by now; black shows that the picture was
  // decoded again.
  EXPECT_EQ(first_pixel(names[0]), red_pixel);
  EXPECT_EQ(first_pixel(names[1]), black_pixel);
}

TEST_F(PictureTest, LibrariesThatShareAStoreDecodeAndReduceAnImageOnceAndEachTellsOfACorruptOne) {
  SharedPictures shared;
  MissingAssets first_missing, second_missing;
  PictureLibrary first(documents.path(), documents.path(), first_missing, &shared);
  PictureLibrary second(documents.path(), documents.path(), second_missing, &shared);
  const auto first_pixel = [](PictureLibrary& library, std::string_view name) {
    const Bitmap* bitmap = library.pixels_now(library.look_up(name));
    return bitmap ? std::optional(bitmap->at(0, 0)) : std::nullopt;
  };
  // The same file, as one of the game's images and as a document, which the game writes and which is never shared.
  const std::string document = plain(200, 200, red_pixel);
  const std::string image = document.substr(document_prefix.size());
  EXPECT_EQ(first_pixel(first, image), red_pixel);
  // With the file now black, the colour a library returns tells whether it took the shared pixels
  // or read the file itself.
  ASSERT_TRUE(save_png(Bitmap(200, 200, black_pixel), documents / image));
  EXPECT_EQ(first_pixel(second, image), red_pixel) << "decoded once, by the first to ask";
  EXPECT_EQ(first_pixel(second, document), black_pixel);
  // A part averaged down is made once as well: the second library, handed other pixels, gets what the first made.
  const auto reduced = [](PictureLibrary& library, std::string_view name, Pixel fill) {
    return library.reduced(library.look_up(name), Bitmap(200, 200, fill), {0, 0, 100, 100}, 25, 25);
  };
  EXPECT_EQ(reduced(first, image, red_pixel)->bitmap.at(24, 24), red_pixel);
  const auto again = reduced(second, image, black_pixel);
  EXPECT_EQ(again->bitmap.at(24, 24), red_pixel);
  EXPECT_TRUE(again->coverage && again->coverage->opaque);
  EXPECT_EQ(reduced(second, document, black_pixel)->bitmap.at(24, 24), black_pixel);

  const std::string corrupt = plain(20, 20, green_pixel).substr(document_prefix.size());
  // Forty bytes keep the PNG signature and header, 8 + 25 bytes, but lose the pixels.
  ASSERT_TRUE(files::replace(documents / corrupt, files::read(documents / corrupt)->substr(0, 40)));
  EXPECT_EQ(first_pixel(first, corrupt), std::nullopt);
  EXPECT_EQ(first_pixel(second, corrupt), std::nullopt);
  // Sharing must not swallow the failure: each library puts the picture on its own list, once.
  EXPECT_EQ(first_missing.list().size(), 1);
  EXPECT_EQ(second_missing.list().size(), 1);
}

TEST_F(RenderTest, ACorruptPictureShowsAPlaceholderUntilItIsReplaced) {
  root->add_image(plain(20, 20, red_pixel), {.x = 50, .y = 50});
  // The fixture numbers its pictures, so the first one painted is 1.png. It is cut short before
  // anything is drawn, so no good copy has been decoded yet.
  const std::string whole = *files::read(documents / "1.png");
  ASSERT_TRUE(files::replace(documents / "1.png", whole.substr(0, 40)));
  // The placeholder fills the picture's own 20 by 20 units, which makes 400 pixels.
  EXPECT_EQ(inked({0, 0, 100, 100}), 400);
  EXPECT_NE(shot().at(50, 50), red_pixel);
  EXPECT_EQ(engine.missing.list().size(), 1);

  ASSERT_TRUE(files::replace(documents / "1.png", whole));
  // The repaired file is not noticed by itself here; forgetting the picture is what has it read
  // again.
  engine.stage.forget_picture(document_picture("1.png"));
  EXPECT_EQ(shot().at(50, 50), red_pixel);
}

TEST_F(RenderTest, AbsurdNumbersDoNoHarm) {
  using Limits = std::numeric_limits<double>;
  const std::string picture = halves(red_pixel, blue_pixel);
  for (const double n : {Limits::quiet_NaN(), Limits::infinity(), -1e300, 1e-300, 0.0}) {
    for (const Placement& at : {Placement{.x = n, .y = n}, Placement{.width = n, .height = n}, Placement{.scale = n},
                                Placement{.anchor = {n, n}, .rotation = n}, Placement{.fit_width = n, .alpha = n}}) {
      const auto group = root->add_group(at);
      group->set_clip(Bounds{-n, -n, n, 99});
      group->add_image(picture, at)->set_filter(filter::Hue{n});
      // A negative frame width and duration and huge counts, which would overflow if they were
      // multiplied as plain ints.
      group->add_sprite({picture, -1, 1 << 30, 1 << 30, -5}, at)->play();
      group->add_text("a b", {.size = n, .width = n, .height = n}, at)->shrink_to_fit({n, n});
      group->add_circle(n, {.fill = grey(n), .stroke_width = n}, at)->set_mask(Mask{picture, {n, n}, n});
      group->add_rect({n, 5}, {.stroke_width = 1, .corner_radius = n}, at);
      group->add_polygon({{n, 0}, {5, n}, {9, 9}}, {}, at);
      group->add_line({{n, n}, {1, 1}}, red, n);
      group->swallow_touches();
    }
    tap({n, n});
    run(50);
    // An ordinary rectangle on top must still come out exactly, which shows that the absurd nodes
    // have not spoilt the rest of the frame.
    root->add_rect({10, 10}, {.fill = green}, {.x = 50, .y = 50});
    EXPECT_EQ(shot().at(50, 50), green_pixel) << n;
    root->clear();
  }
}

TEST_F(RenderTest, ScreenshotsAndCapturesHaveTheSizeAskedFor) {
  const auto photo = root->add_group({.x = 500, .y = 500})->add_group();
  photo->add_rect({200, 200}, {.fill = blue});
  photo->set_mask(Mask{halves(white_pixel, black_pixel)});
  root->add_rect({1080, 960}, {.fill = red}, {.anchor = anchor::top_left});

  // A width of 54 is a twentieth of 1080, so the height must be 1920 / 20 = 96. The red rectangle
  // fills the upper half; the bare screen below is black, unlike the white under a capture.
  ASSERT_TRUE(engine.screenshot(documents / "shot.png", 54));
  const Bitmap screen = decode_picture(documents / "shot.png").value();
  EXPECT_EQ(screen.height(), 96);
  EXPECT_EQ(screen.at(5, 5), red_pixel);
  EXPECT_EQ(screen.at(5, 90), black_pixel);
  EXPECT_FALSE(engine.screenshot(documents / "absent/shot.png", 54));

  ASSERT_TRUE(
      files::replace(documents / "a.jpg", engine.capture_jpeg(photo, {440, 430, 560, 570}, {72, 84}, 95).value()));
  EXPECT_EQ(engine.stage.picture_size(document_picture("a.jpg")), (Size{72, 84}));
  const Bitmap captured = decode_picture(documents / "a.jpg").value();
  EXPECT_THAT(captured.at(8, 40), Resembles(blue_pixel));
  EXPECT_THAT(captured.at(64, 40), Resembles(white_pixel));
}

}  // namespace
}  // namespace brisolt
