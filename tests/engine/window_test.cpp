#include <gmock/gmock.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "engine/device/child_process.h"
#include "engine/engine_fixture.h"
#include "engine/input/wheel_pinch.h"
#include "engine/render/renderer.h"
#include "engine/scene/group.h"
#include "engine/widgets/text_field.h"

namespace brisolt {
namespace {

using testing::ElementsAre;

/// An X server of the test's own, which is the display for as long as this lives.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    // The shell prints its process id and then becomes the server, which prints its number once it is ready.
    server_ = popen("echo $$; exec Xvfb -displayfd 1 -screen 0 800x1000x24 -nolisten tcp -noreset", "r");
    int number = 0;
    ready_ = server_ && std::fscanf(server_, "%d %d", &id_, &number) == 2;
    setenv("DISPLAY", (":" + std::to_string(number)).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
  }
  ~VirtualDisplay() {
    if (ready_) kill(id_, SIGTERM);
    if (server_) pclose(server_);
    unsetenv("DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
  }

  bool ready() const { return ready_; }

 private:
  std::FILE* server_ = nullptr;
  pid_t id_ = 0;
  bool ready_ = false;
};

using WindowTest = EngineTest;

TEST_F(WindowTest, AnswersRealClicksAndTyping) {
  const VirtualDisplay display;
  ASSERT_TRUE(display.ready());
  const auto field = root->add<TextField>({.size = {600, 100}}, {.x = 540, .y = 960});
  std::vector<Point> taps;
  root->add_rect({1080, 400}, {}, {.anchor = anchor::top_left})->on_tap([&](const Tap& tap) {
    taps.push_back(tap.position);
    return true;
  });
  const Lifetime lifetime = root->scope().lifetime();
  std::vector<SystemEvent> events;
  engine.on_system_event.listen(lifetime, [&](SystemEvent event) { events.push_back(event); });
  engine.input.on_key.listen(lifetime, [&](const KeyEvent& event) {
    if (event.key == Key::back) engine.quit();
  });

  // At 740 by 960 the content is at half its size, between bars of 100 pixels.
  const std::string script = R"(
      window=$(xdotool search --sync --onlyvisible --pid $PPID)
      xdotool windowmove $window 0 0 windowsize --sync $window 740 960 windowfocus --sync $window
      xdotool mousemove 370 480 click 1 type 'Hello!!'
      xdotool key BackSpace mousemove 50 100 click 1 mousemove 200 100 click 1 key Escape)";
  // Not before the first turn: until then the window may still be put back in its place.
  std::unique_ptr<ChildProcess> player;
  root->scope().after(0, [&] { player = ChildProcess::start({"sh", "-c", script}, ChildProcess::Output::discard); });
  root->scope().each_frame([this] { clock.advance(frame); });
  root->scope().after(60'000, [this] { engine.quit(); });

  ASSERT_TRUE(engine.run());
  ASSERT_TRUE(player);
  player->terminate();
  EXPECT_LT(clock.steady(), 60'000) << "Escape never arrived";
  EXPECT_EQ(field->text(), "Hello!");
  ASSERT_EQ(taps.size(), 1);
  EXPECT_LT(distance(taps[0], {200, 200}), 1);
  EXPECT_THAT(events, ElementsAre(SystemEvent::start, SystemEvent::exit));
}

TEST_F(WindowTest, AWindowDrawsOnlyWhatChangedAndShowsTheWholeFrame) {
  const VirtualDisplay display;
  ASSERT_TRUE(display.ready());
  root->add_rect({1080, 1920}, {.fill = rgb(0x495669)}, {.anchor = anchor::top_left});
  const auto mover = root->add_circle(40, {.fill = rgb(0xead292)});
  // EGL keeps the last frame through a swap; GLX says nothing of what it keeps, and frames go onto a copy of our own.
  for (const std::string interface : {"EGL", "GLX"}) {
    SCOPED_TRACE(interface);
    setenv("SDL_VIDEO_X11_FORCE_EGL", interface == "EGL" ? "1" : "0", 1);
    auto context = GlContext::in_window("", engine.settings.content);
    unsetenv("SDL_VIDEO_X11_FORCE_EGL");
    ASSERT_TRUE(context);
    const std::optional<int> age = context->buffer_age();
    RecordProperty(interface + "_buffer_age", age ? std::to_string(*age) : "none");
    const Size size = context->surface_size();
    Renderer renderer(std::move(context), engine.stage);
    int partial = 0;
    // The second half shows each frame as a loop that runs behind does: once the next has been made.
    for (int frame = 0; frame < 60; ++frame) {
      const bool late = frame >= 30;
      mover->set_position({200.0 + frame % 30 * 20, 200.0 + frame % 30 * 30});
      ASSERT_TRUE(renderer.prepare(size));
      if (late && frame > 30) renderer.show();
      renderer.draw();
      partial += renderer.drawn_share() < 1;
      const Bitmap drawn = renderer.surface_pixels();
      renderer.draw(true);
      const Bitmap whole = renderer.surface_pixels();
      const Pixel* end = drawn.data() + drawn.width() * drawn.height();
      ASSERT_EQ(std::mismatch(drawn.data(), end, whole.data()).first, end) << "on frame " << frame;
      if (late) {
        renderer.flush();
      } else {
        renderer.show();
      }
    }
    EXPECT_GT(partial, 40);
  }
}

TEST_F(WindowTest, DoesNotRunWithoutADisplay) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  EXPECT_FALSE(engine.run());
  unsetenv("SDL_VIDEODRIVER");
}

TEST_F(WindowTest, TheWheelPinchesAViewAndNeverAButton) {
  std::map<int, Touch> last;
  root->add_rect({1080, 1920}, {}, {.anchor = anchor::top_left})->on_touch([&](const Touch& touch) {
    last[touch.finger] = touch;
    return true;
  });
  const auto button = root->add_rect({500, 100}, {}, {.x = 500, .y = 500});
  button->on_touch([](const Touch&) { return ADD_FAILURE(), true; });
  button->swallow_touches();
  WheelPinch pinch(engine);
  root->scope().each_frame([&] { pinch.advance(); });

  pinch.turn({500, 500}, 2, false);
  EXPECT_TRUE(last.empty());
  pinch.turn({500, 600}, 2, false);
  button->set_y(600);
  run(1000);
  ASSERT_EQ(last.size(), 2);
  const Touch &a = last.begin()->second, &b = last.rbegin()->second;
  EXPECT_NEAR(distance(a.position, b.position) / distance(a.start, b.start), 1.25, 0.02);
  EXPECT_EQ(a.phase, TouchPhase::cancelled);
  EXPECT_EQ(b.phase, TouchPhase::cancelled);
}

}  // namespace
}  // namespace brisolt
