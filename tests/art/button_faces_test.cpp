#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "art/kit/interface.h"
#include "art/runner/family.h"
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

}  // namespace
}  // namespace brisolt::art
