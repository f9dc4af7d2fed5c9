/*
 * Draws small models of boxes onto canvases and reads single pixels back, to hold the drawing to
 * its depth order, its light and its even surfaces.
 */
#include "art/kit/iso/iso.h"

#include <gtest/gtest.h>

namespace brisolt::art::iso {
namespace {

TEST(IsoKit, NearerPartsHideFartherOnesInWhateverOrderTheyAreAdded) {
  for (const double first : {20.0, -20.0}) {
    Model model;
    // The red box stands at +20 and the blue one at -20 in both rounds; only the order of adding
    // them changes, so the two pixels must not.
    for (const double along : {first, -first}) {
      model.box({along, along, 0}, {20, 20, 80}, glowing(along > 0 ? 0xff0000 : 0x0000ff));
    }
    Canvas canvas(200, 200);
    draw(canvas, model, {.origin = {100, 150}});
    EXPECT_EQ(canvas.pixel(104, 110).r, 1);
    EXPECT_EQ(canvas.pixel(104, 35).b, 1);
  }
}

TEST(IsoKit, LightComesFromTheLeft) {
  Model model;
  model.box({}, {40, 40, 60}, {0x909090});
  Canvas canvas(240, 200);
  draw(canvas, model, {.origin = {100, 140}});
  EXPECT_GT(canvas.pixel(80, 110).luminance(), canvas.pixel(120, 110).luminance() + 0.1);
  // The columns 158 and 42 lie 58 pixels to either side of the origin: the shadow falls on the
  // right only.
  EXPECT_GT(canvas.pixel(158, 143).a, 0.2);
  EXPECT_EQ(canvas.pixel(42, 143).a, 0);
}

TEST(IsoKit, LargePicturesShowNoSeams) {
  Model model;
  model.placed({{}, to_viewer}, [&] { model.box({}, {900, 10, 40}, {0x909090}); });
  Canvas canvas(1400, 120);
  draw(canvas, model, {.origin = {700, 80}});
  const double middle = canvas.pixel(700, 60).luminance();
  // Without this, an evenly dark row would pass too.
  ASSERT_GT(middle, 0.2);
  for (int x = 120; x < 1280; ++x) ASSERT_NEAR(canvas.pixel(x, 60).luminance(), middle, 0.01) << x;
}

}  // namespace
}  // namespace brisolt::art::iso
