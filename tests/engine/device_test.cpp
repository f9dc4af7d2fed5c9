/*
 * Checks how the desktop device uses outside programs and answers for services it does not have.
 * The fixture points PATH at a temporary folder, where the tests install small scripts in place of
 * the real programs. Answers come through callbacks that run during `poll`.
 */
#include "engine/device/device.h"

#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "engine/base/temporary_folder.h"
#include "engine/device/services.h"

namespace brisolt {
namespace {

/// A desktop on which there is no program but those that the test installs.
class Desktop : public testing::Test {
 protected:
  Desktop() { setenv("PATH", programs.path().c_str(), 1); }
  ~Desktop() override { setenv("PATH", search_path.c_str(), 1); }

  void install(const std::string& name, const std::string& script) {
    ASSERT_TRUE(files::replace(programs / name, "#!/bin/sh\n" + script));
    // `files::replace` leaves a file that can be read and written but not run.
    std::filesystem::permissions(programs / name, std::filesystem::perms::owner_all);
  }

  std::optional<Color> pick_color() {
    // The outer optional says that an answer has come, the inner one whether it holds a colour.
    std::optional<std::optional<Color>> answer;
    device->pickers().pick_color(black, [&](auto color) { answer.emplace(color); });
    while (!answer) device->poll();
    return *answer;
  }

  // Must be initialised before the constructor's body changes PATH, so that the destructor can put
  // the old value back.
  const std::string search_path = getenv("PATH");
  TemporaryFolder programs;
  std::unique_ptr<Device> device = make_desktop_device({});
};

TEST_F(Desktop, DialogAnswersOnlyWhenItExistsAndIsConfirmed) {
  EXPECT_FALSE(pick_color());
  // The exit code decides: a colour printed by a dialog that ends with 1 is not an answer.
  install("zenity", "echo 'rgb(255,0,51)'; exit 1");
  EXPECT_FALSE(pick_color());
  install("zenity", "echo 'rgb(255,0,51)'");
  EXPECT_EQ(pick_color(), rgb(0xff0033));
}

TEST_F(Desktop, OpensLinksButNeitherFilesNorOptions) {
  install("xdg-open", "exit 0");
  EXPECT_TRUE(device->open_link("https://example.org/?a=$(b)"));
  for (const char* bad : {"/bin/sh", "file:///etc/passwd", "--manual"}) EXPECT_FALSE(device->open_link(bad)) << bad;
}

TEST_F(Desktop, AbsentServicesFailOnALaterTurn) {
  int failures = 0;
  device->google().sign_in("id", [&](auto email) { failures += !email; });
  device->mail().send({}, [&](bool sent) { failures += !sent; });
  // Even a failure known at once must not call back from inside the request; it waits for `poll`.
  EXPECT_EQ(failures, 0);
  device->poll();
  EXPECT_EQ(failures, 2);
}

}  // namespace
}  // namespace brisolt
