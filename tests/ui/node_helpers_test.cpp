/*
 * Checks the helpers that fit text and frames to a size and the pulsing effect, on nodes added
 * straight to the stage root. Calls within a test build on the size or scale left by the one
 * before.
 */
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/shapes.h"
#include "engine/scene/stage.h"
#include "engine/scene/text.h"
#include "support/journey.h"
#include "ui/kit/fitting.h"
#include "ui/kit/node_effects.h"

namespace brisolt {
namespace {

class NodeHelpers : public Offline {
 protected:
  Handle<Group> root = game().engine.stage.root();
};

TEST_F(NodeHelpers, ATextIsSizedToAWidthWithinItsLimits) {
  const auto text = root->add_text("The drawbridge is down", {.size = 40});
  text_resize(text, 200);
  EXPECT_LE(text->text_size().width, 200);
  EXPECT_GT(text->text_size().width, 180);

  text_resize(text, 5000, 44.5);
  EXPECT_EQ(text->font_size(), 44.5);
  // No size fits a width of 1, so the search ends half a step under the lower limit of 10.
  text_resize(text, 1, 50, 10);
  EXPECT_EQ(text->font_size(), 9.5);

  text->set_text("");
  text_resize(text, 200);
  EXPECT_EQ(text->font_size(), 50);
}

TEST_F(NodeHelpers, AFrameEnlargesOnlyWhenAsked) {
  const auto box = root->add_rect({200, 100}, {});
  set_frame_size(box, 800, 800);
  EXPECT_EQ(box->scale(), Scale(1));
  set_frame_size(box, 800, 800, true);
  EXPECT_EQ(box->scale(), Scale(4));
  // The factor 100 / 200 = 0.5 multiplies the present scale of 4, giving 2.
  set_frame_size(box, 100, 100);
  EXPECT_EQ(box->scale(), Scale(2));
}

TEST_F(NodeHelpers, OnlyTheLatestNodePulsesAndItDoesNotDrift) {
  const auto first = root->add_rect({10, 10}, {});
  const auto second = root->add_rect({10, 10}, {});
  anmPulsation(game(), first, 1);
  player.wait(700);
  anmPulsation(game(), second, 1);
  const Scale stopped_at = first->scale();
  // A long run lets any drift add up; for a height of 1000 the scale must still lie between 1.069
  // and 1.101.
  player.wait(10'000);
  const double earlier = second->scale().x;
  player.wait(150);

  const double height = game().metrics._H;
  EXPECT_EQ(first->scale(), stopped_at);
  EXPECT_NE(second->scale().x, earlier);
  EXPECT_NEAR(second->scale().x, 1 + 0.000085 * height, 0.000016 * height);
}

}  // namespace
}  // namespace brisolt
