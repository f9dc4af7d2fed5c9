/*
 * Waits for a quiet spell, then sends batches of one to three clouds over the screen in an endless
 * chain. `rendering_cloud` draws a course that the whole batch shares, and the cloud added last
 * starts the next batch when it arrives. `timer_start_clouds` breaks the chain with a fade and
 * arms the wait again, which is much longer than the fade and so finds an empty group.
 */
#include "world/view/clouds.h"

#include <fmt/format.h>

#include <array>

#include "core/game.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/scene/group.h"

namespace brisolt {
namespace {

constexpr Millis idle_time = 12'000;
constexpr Millis fade_time = 1000;
constexpr int most_clouds = 3;
constexpr int cloud_pictures = 4;
constexpr std::array sizes{0.0007, 0.0008, 0.0009};
constexpr std::array<Millis, 3> crossing_times{16'000, 17'000, 18'000};
// Zero is listed twice, so two of the four entries let a cloud start at once.
constexpr std::array<Millis, 4> delays{0, 0, 3000, 4000};

}  // namespace

Clouds::Clouds(Game& owner, const Handle<Group>& parent) : Component(owner), GR_CLOUDS(parent->add_group()) {}

void Clouds::timer_start_clouds() {
  timer_cloud.cancel();
  delete_clouds();
  timer_cloud = scope.after(idle_time, [this] { rendering_cloud(); });
}

void Clouds::stop() {
  scope.restart();
  GR_CLOUDS->clear();
}

void Clouds::rendering_cloud() {
  // The cloud added last need not be the last to arrive, as times and delays differ, so stragglers
  // of the previous batch are removed here. The alpha is reset because a fade leaves the group at
  // 0.
  GR_CLOUDS->clear();
  GR_CLOUDS->set_alpha(1);

  Random& random = game.engine.random;
  const int count = random.between(1, most_clouds);
  Course course{.leftwards = random.between(0, 1) == 0, .from_y = FULL_H * 0.2 + SAFE_Y, .to_y = FULL_H * 0.8 + SAFE_Y};
  if (random.between(0, 1) == 0) std::swap(course.from_y, course.to_y);
  for (int number = 1; number <= count; ++number) add_cloud(course, number == count);
}

void Clouds::add_cloud(const Course& course, bool is_last) {
  Random& random = game.engine.random;
  const std::string picture = fmt::format("interface/clouds/{}.png", random.between(1, cloud_pictures));
  const double scale = FULL_W * random.pick(sizes);
  const auto cloud = GR_CLOUDS->add_image(picture, {.scale = {scale, scale * 1.5}});

  // A full width beyond either edge keeps the cloud out of sight at both ends of its way.
  const double left = -cloud->shown_width();
  const double right = FULL_W + cloud->shown_width();
  const int reach = static_cast<int>(FULL_H * 0.2);
  // The same offset at both ends keeps the paths of a batch parallel. With FULL_H at 1000 it lies
  // within 200 either way, so a descending cloud starts between 0 and 400 and ends between 600 and
  // 1000, plus SAFE_Y.
  const int offset = random.between(-reach, reach);
  cloud->set_position(course.leftwards ? right : left, course.from_y + offset);
  cloud->tween({.time = random.pick(crossing_times),
                .delay = random.pick(delays),
                .x = course.leftwards ? left : right,
                .y = course.to_y + offset,
                .on_complete = [this, cloud, is_last] {
                  cloud->remove();
                  // During a fade the chain must end here: a new batch would set the alpha back to
                  // 1 and be wiped when the fade completes.
                  if (is_last && !fade_.running()) rendering_cloud();
                }});
}

void Clouds::delete_clouds() {
  if (GR_CLOUDS->child_count() == 0 || fade_.running()) return;
  fade_ = scope.tween(GR_CLOUDS, {.time = fade_time, .alpha = 0, .on_complete = [this] { GR_CLOUDS->clear(); }});
}

}  // namespace brisolt
