#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "art/kit/interface.h"
#include "art/runner/family.h"
#include "engine/widgets/button_face.h"
#include "ui/kit/button_meaning.h"
#include "ui/kit/text_button.h"

namespace brisolt::art {
namespace {

constexpr std::array roles{std::pair{"confirm", role::confirm}, std::pair{"cancel", role::cancel},
                           std::pair{"destructive", role::destructive}, std::pair{"neutral", role::neutral}};

double distance(Color a, Color b) {
  return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b);
}

/// The role whose face is nearest to the middle of the picture's body.
std::string role_of(const std::vector<Job>& jobs, const std::string& picture) {
  for (const Job& job : jobs) {
    if (job.asset.name != "images/" + picture) continue;
    const Canvas canvas = job.asset.paint();
    // Below the dome's highlight, where the face shows its own colour.
    const Color seen = canvas.pixel(canvas.width() / 2, canvas.height() * 2 / 3);
    auto nearest = roles.front();
    for (const auto& one : roles) {
      if (distance(seen, one.second) < distance(seen, nearest.second)) nearest = one;
    }
    return nearest.first;
  }
  return "not painted";
}

TEST(ButtonFaces, EveryButtonByWhatItDoesWearsItsRolesFace) {
  const std::vector<Job> jobs = collect_jobs(all_families());
  const std::pair<const char*, const char*> looks[] = {{button_look::confirm.picture, "confirm"},
                                                       {button_look::cancel.picture, "cancel"},
                                                       {button_look::destructive.picture, "destructive"},
                                                       {button_look::neutral.picture, "neutral"}};
  for (const auto& [picture, role] : looks) EXPECT_EQ(role_of(jobs, picture), role) << picture;

  const std::pair<ButtonMeaning, const char*> boxes[] = {{ButtonMeaning::confirm, "confirm"},
                                                         {ButtonMeaning::cancel, "cancel"},
                                                         {ButtonMeaning::destructive, "destructive"},
                                                         {ButtonMeaning::neutral, "neutral"}};
  for (const auto& [meaning, role] : boxes) {
    const std::string picture = box_button_face(meaning);
    EXPECT_EQ(role_of(jobs, picture), role) << picture;
  }
}

const Job* job_of(const std::vector<Job>& jobs, const std::string& picture) {
  for (const Job& job : jobs) {
    if (job.asset.name == "images/" + picture) return &job;
  }
  return nullptr;
}

// The steps of the recruiting and the dismissal bars are painted on their buttons' faces: no outline of a sign reaches
// the rim around it. Along the middle row, the rim of each button is as light as the rim of a button without a sign.
TEST(ButtonFaces, TheStepSignsKeepOffTheRims) {
  const std::vector<Job> jobs = collect_jobs(all_families());
  for (const char* picture : {"interface/order_units_bar.png", "interface/dismiss/dismiss_bar.png"}) {
    const Job* job = job_of(jobs, picture);
    ASSERT_TRUE(job) << picture;
    const Canvas bar = job->asset.paint();
    const Box box{0, 0, static_cast<double>(bar.width()), static_cast<double>(bar.height())};
    for (const double centre : {0.1, 0.26, 0.74, 0.9}) {
      // As the bar lays out its step fields.
      const Box field = Box::around(box.at(centre, 0.5), box.w * 0.16 - 12, box.h - 28);
      const double unit = button_face::unit(field.w, field.h);
      const int y = static_cast<int>(field.center().y);
      for (const double side : {0.0, 1.0}) {
        // Over the rim's breadth, from its outer edge in: the sign's outline is the darkest there is.
        for (double in = button_face::shadow_units + 1; in < button_face::shadow_units + button_face::rim_units; ++in) {
          const double x = side == 0 ? field.x + in * unit : field.x + field.w - in * unit;
          const Color seen = bar.pixel(static_cast<int>(x), y);
          EXPECT_GT(seen.r + seen.g + seen.b, 0.9) << picture << " at " << x << ", " << y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace brisolt::art
