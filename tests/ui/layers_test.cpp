/*
 * Checks how the scene layers stack and share touches, how a control is looked up by name, and how
 * the dimmer covers the screen. Plain rectangles with press handlers stand in for content, so a
 * tap count tells which layer received the touch. Darkness is read back from real screenshots
 * rather than from node state.
 */
#include "account/settings/svc_feedback.h"
#include "core/lib_scenes.h"
#include "engine/base/temporary_folder.h"
#include "engine/engine.h"
#include "engine/pictures/codec.h"
#include "engine/scene/group.h"
#include "support/journey.h"
#include "ui/boxes/svc_message.h"
#include "ui/kit/dimmer.h"
#include "ui/kit/press.h"

namespace brisolt {
namespace {

class Layers : public Offline {
 protected:
  Handle<Group> layer(Layer layer) { return game().SCENES.layer(layer); }
  Point middle() const { return {game().metrics.centerX, game().metrics.centerY}; }
};

// A card comes over whatever is up and stays above the screens opened after it; a box, which asks, stands over the
// cards, and over the screens that open while it waits, on the screen and in the registry's list alike.
TEST_F(Layers, CardsStayAboveScreensOpenedLaterAndBoxesAboveCards) {
  int card_taps = 0;
  const auto card = layer(Layer::cards)->add_rect({300, 300}, {.fill = white}, {.x = middle().x, .y = middle().y});
  on_press(game(), card, [&] { ++card_taps; });
  // The screen opens after the card and yet the tap at the middle still reaches the card, so layer
  // order decides and not opening order.
  game().SCENES.show<svcFeedback>();
  player.tap(middle());
  EXPECT_EQ(card_taps, 1);
  EXPECT_EQ(game().SCENES.get<svcFeedback>().GR->parent(), layer(Layer::screens));
  // Closed here so that the later show is a fresh opening, made while the box is already waiting.
  game().SCENES.hide(Scene::FEEDBACK);

  game().SCENES.show<svcMessage>({.btn = {{"yes", "Go"}}});
  EXPECT_EQ(game().SCENES.get<svcMessage>().GR->parent(), layer(Layer::boxes));
  player.tap(middle());
  EXPECT_EQ(card_taps, 1) << "the box takes the touch";
  game().SCENES.show<svcFeedback>();
  EXPECT_EQ(game().SCENES.get<svcFeedback>().GR->parent(), layer(Layer::screens));
  // FEEDBACK was opened last but is listed before MSG, which is why prev() closes the box and
  // leaves the screen.
  EXPECT_EQ(game().SCENES.get_list(), (std::vector{Scene::FEEDBACK, Scene::MSG}));
  game().SCENES.prev();
  EXPECT_EQ(game().SCENES.get_list(), std::vector{Scene::FEEDBACK});
}

TEST_F(Layers, AControlIsFoundByNameOnlyWhileItsScreenShowsIt) {
  EXPECT_FALSE(game().SCENES.control(Scene::MSG, "yes"));
  game().SCENES.show<svcMessage>({.btn = {{"yes", "Go"}}});
  const auto yes = game().SCENES.control(Scene::MSG, "yes");
  ASSERT_TRUE(yes);
  EXPECT_EQ(game().SCENES.control_bounds(Scene::MSG, "yes"), yes->screen_bounds());
  // A name the box lacks gives an empty result, just as a hidden screen does below.
  EXPECT_FALSE(game().SCENES.control_bounds(Scene::MSG, "no"));
  game().SCENES.hide(Scene::MSG);
  EXPECT_FALSE(game().SCENES.control_bounds(Scene::MSG, "yes"));
}

TEST_F(Layers, TheDimmerDarkensAllButItsHoleAndLeavesTouchesAlone) {
  const Metrics& screen = game().metrics;
  int taps = 0;
  // White and full-screen, so undimmed pixels read near 255 in red and any darkening comes from
  // the dimmer.
  const auto ground =
      layer(Layer::screens)->add_rect({screen.FULL_W, screen.FULL_H}, {.fill = white}, {.anchor = anchor::top_left});
  on_press(game(), ground, [&] { ++taps; });
  const Point hole{screen.FULL_W * 0.3, screen.FULL_H * 0.6};
  const auto dimmer = add_dimmer(game(), layer(Layer::tutorial), {.hole = hole, .scale = 1});
  player.tap({screen.FULL_W * 0.8, screen.FULL_H * 0.1});
  player.tap(hole);
  EXPECT_EQ(taps, 2);

  // Takes a new screenshot on each call, so it sees the hole after a move. Scene coordinates index
  // the picture directly, which needs one pixel per unit.
  const auto brightness = [&](Point at) {
    TemporaryFolder folder;
    const auto file = folder.path() / "shot.png";
    EXPECT_TRUE(game().engine.screenshot(file));
    const auto shot = decode_picture(file);
    const Pixel pixel = shot->at(static_cast<int>(at.x), static_cast<int>(at.y));
    return pixel.r;
  };
  EXPECT_GT(brightness(hole), 240);
  EXPECT_LT(brightness({hole.x + 300, hole.y}), 120);

  const Point moved{screen.FULL_W * 0.7, screen.FULL_H * 0.3};
  place_hole(dimmer, {.hole = moved, .scale = 1});
  // The same dimmer is moved: the new spot must clear and the old one must darken again.
  EXPECT_GT(brightness(moved), 240);
  EXPECT_LT(brightness(hole), 120);
}

}  // namespace
}  // namespace brisolt
