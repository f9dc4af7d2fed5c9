#include "account/settings/svc_settings.h"
#include "core/lib_scenes.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/group.h"
#include "engine/scene/stage.h"
#include "engine/widgets/scroll_view.h"
#include "panels/svc_down_panel.h"
#include "support/town_journey.h"

namespace brisolt {
namespace {

/// A quarter of a phone's screen, which keeps the comparisons quick.
constexpr Size surface{270, 480};

/// Draws a game's frames the way its window does, each over what the last one left, and compares each with the same
/// frame drawn whole.
class Redraws {
 public:
  explicit Redraws(Game& game) : renderer_(GlContext::offscreen(270, 480), game.engine.stage) {}

  /// `step` makes one frame's changes and lets its time pass.
  void compare(int frames, const std::function<void(int frame)>& step) {
    for (int frame = 0; frame < frames; ++frame) {
      step(frame);
      if (!renderer_.prepare(surface)) continue;
      renderer_.draw();
      const bool partial = renderer_.drawn_share() < 1;
      partial_frames_ += partial;
      if (!partial) continue;
      const Bitmap drawn = renderer_.surface_pixels();
      renderer_.draw(true);
      const Bitmap whole = renderer_.surface_pixels();
      ASSERT_EQ(first_difference(drawn, whole), "") << "on frame " << frame;
    }
  }

  int partial_frames() const { return partial_frames_; }
  /// Whether the later frames started from an underlay of what stayed the same.
  bool underlaid() const { return renderer_.underlay_batches() > 0; }

 private:
  static std::string first_difference(const Bitmap& drawn, const Bitmap& whole) {
    for (int y = 0; y < whole.height(); ++y) {
      for (int x = 0; x < whole.width(); ++x) {
        const Pixel a = drawn.at(x, y), b = whole.at(x, y);
        if (a != b)
          return fmt::format("({}, {}) is {},{},{} and should be {},{},{}", x, y, a.r, a.g, a.b, b.r, b.g, b.b);
      }
    }
    return "";
  }

  Renderer renderer_;
  int partial_frames_ = 0;
};

/// One frame's move of a finger that goes from `from` to `to` in `frames` frames, and lifts.
void stroke(Game& game, int frame, int frames, Point from, Point to) {
  if (frame > frames) return;
  const Point at = from + (to - from) * (static_cast<double>(frame) / frames);
  game.engine.input.touch(frame == 0        ? TouchPhase::began
                          : frame == frames ? TouchPhase::ended
                                            : TouchPhase::moved,
                          0, at);
}

class PartialRedraw : public TownJourney {
 protected:
  void wait_a_frame() { driver.wait(drive::Driver::frame); }

  Redraws redraws{game()};
};

TEST(PartialRedrawOfTheTitle, GivesTheWholeFrame) {
  drive::Driver driver;
  Client& player = driver.add_client();
  driver.wait_until("the title", [&] { return player.game().SCENES.is_showed(Scene::START); });
  Redraws redraws(player.game());
  // The fog moves six times a second, and a frame in which nothing moved is not even built: long enough for the
  // renderer to judge two spans of built frames.
  redraws.compare(2 * Renderer::frames_to_settle * 60 / 6 + 60, [&](int) { driver.wait(drive::Driver::frame); });
  EXPECT_GT(redraws.partial_frames(), 20);
  EXPECT_TRUE(redraws.underlaid());
}

TEST_F(PartialRedraw, OfTheTownGivesTheWholeFrame) {
  // Its life moves thirty times a second: two spans of built frames.
  redraws.compare(2 * Renderer::frames_to_settle * 2 + 60, [&](int) { wait_a_frame(); });
  EXPECT_GT(redraws.partial_frames(), 20);
  EXPECT_TRUE(redraws.underlaid());
}

TEST_F(PartialRedraw, OfTheMapGivesTheWholeFrame) {
  game().SCENES.hide(Scene::TOWN);
  game().SCENES.get<svcDownPanel>().check_pannel(svcDownPanel::Mode::map);
  redraws.compare(150, [&](int) { wait_a_frame(); });
  EXPECT_GT(redraws.partial_frames(), 20);
}

TEST_F(PartialRedraw, OfAScrollingListGivesTheWholeFrame) {
  constexpr Size list_size{500, 700};
  constexpr double row_height = 100;
  const auto list = game().engine.stage.root()->add<ScrollView>({.size = list_size}, {.x = 540, .y = 900});
  for (int row = 0; row < 40; ++row) {
    const auto line = list->content()->add_group({.x = list_size.width / 2, .y = (row + 0.5) * row_height});
    line->add_rect({list_size.width - 20, row_height - 10}, {.fill = rgb(0x354255), .corner_radius = 12});
    line->add_image("flags/US.png", {.x = -180});
    line->add_text(fmt::format("Row {}", row), {.size = 30}, {.x = 40});
  }
  list->set_scroll_size(list->content()->size());
  // Up the list, which runs on after the finger lifts, and back down.
  const Point middle{540, 1000}, higher{540, 800};
  redraws.compare(90, [&](int frame) {
    stroke(game(), frame, 10, middle, higher);
    if (frame >= 45) stroke(game(), frame - 45, 10, higher, middle);
    wait_a_frame();
  });
  EXPECT_GT(redraws.partial_frames(), 30);
}

TEST_F(PartialRedraw, OfAClosingWindowGivesTheWholeFrame) {
  game().SCENES.show(&svcSettings::create);
  player.wait(600);
  ASSERT_EQ(game().SCENES.top(), Scene::SETTINGS);
  redraws.compare(60, [&](int frame) {
    if (frame == 0) {
      for (const bool down : {true, false}) game().engine.input.key({.key = Key::back, .down = down});
    }
    wait_a_frame();
  });
  EXPECT_NE(game().SCENES.top(), Scene::SETTINGS);
  EXPECT_GT(redraws.partial_frames(), 10);
}

}  // namespace
}  // namespace brisolt
