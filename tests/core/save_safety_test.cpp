#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <functional>

#include "core/state/local_file.h"
#include "core/state/record.h"
#include "engine/base/file_writer.h"
#include "engine/base/random.h"
#include "engine/base/temporary_folder.h"

namespace brisolt {
namespace {

class SaveSafety : public testing::Test {
 protected:
  static std::string content(int version) {
    return JsonObject().set("version", version).set("filling", std::string(20'000, 'a' + version % 26)).to_json();
  }

  /// Runs `work` in a process of its own, which ends with 0 when it gives true.
  static pid_t spawn(const std::function<bool()>& work) {
    const pid_t child = fork();
    if (child == 0) _exit(work() ? 0 : 1);
    return child;
  }

  static int status_of(pid_t child) {
    int status = -1;
    waitpid(child, &status, 0);
    return status;
  }

  void SetUp() override { ASSERT_TRUE(file.save(content(0))); }

  /// As the game saves: on the writer's thread.
  void save_on_writer(FileWriter& writer, const std::string& json) const {
    writer.save(file.path(), [this, json] { return file.sealed(json); });
  }

  TemporaryFolder folder;
  const LocalFile file{folder.path() / "player.dat", "password"};
};

TEST_F(SaveSafety, AKillAtAnyMomentLeavesTheOldContentOrTheNew) {
  Random random(5);
  const std::array versions{content(0), content(1), content(2)};
  const std::function<void()> ways_to_save_for_ever[] = {
      [&] {
        while (file.save(versions[1]) && file.save(versions[2])) continue;
      },
      [&] {
        FileWriter writer;
        for (int count = 0;; ++count) save_on_writer(writer, versions[1 + count % 2]);
      },
  };
  for (const auto& save_for_ever : ways_to_save_for_ever) {
    for (int round = 0; round < 200; ++round) {
      const itimerval fuse{.it_value = {.tv_usec = random.between(1, 4000)}};
      const pid_t child = spawn([&] {
        std::signal(SIGALRM, [](int) { raise(SIGKILL); });
        setitimer(ITIMER_REAL, &fuse, nullptr);
        save_for_ever();
        return false;
      });
      ASSERT_EQ(WTERMSIG(status_of(child)), SIGKILL);

      const Json loaded = file.load().record;
      ASSERT_TRUE(std::ranges::any_of(versions, [&](const auto& each) { return loaded == Json::parse(each); }))
          << round;
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
  }
}

/// The game writes its three files, the player's, the tables and the options, on the one writer, each save of one
/// right after the others', as a reply that touches all three does.
TEST_F(SaveSafety, AKillDuringTheSavesOfAllThreeFilesLeavesEachOldOrNew) {
  constexpr int rounds = 200;
  struct Saved {
    LocalFile file;
    std::array<std::string, 3> versions;
  };
  const auto versions_of = [](std::size_t size) {
    std::array<std::string, 3> versions;
    for (int version = 0; version < 3; ++version) {
      versions[version] =
          JsonObject().set("version", version).set("filling", std::string(size, 'a' + version)).to_json();
    }
    return versions;
  };
  const std::array saved{Saved{file, versions_of(20'000)},
                         Saved{{folder.path() / "player_ref.dat", "password"}, versions_of(100'000)},
                         Saved{{folder.path() / "player_opt.dat", "password"}, versions_of(2'000)}};
  for (const Saved& each : saved) ASSERT_TRUE(each.file.save(each.versions[0]));

  Random random(7);
  int new_versions = 0, drafts = 0;
  for (int round = 0; round < rounds; ++round) {
    // The fuse burns on the child's own processor time, not the clock's, so that a busy machine which leaves the
    // child waiting for a core does not kill it before it has saved anything.
    const itimerval fuse{.it_value = {.tv_usec = random.between(1, 10'000)}};
    const pid_t child = spawn([&] {
      std::signal(SIGPROF, [](int) { raise(SIGKILL); });
      setitimer(ITIMER_PROF, &fuse, nullptr);
      FileWriter writer;
      for (int count = 0;; ++count) {
        for (const Saved& each : saved) {
          writer.save(each.file.path(),
                      [&each, json = each.versions[1 + count % 2]] { return each.file.sealed(json); });
        }
      }
      return false;
    });
    ASSERT_EQ(WTERMSIG(status_of(child)), SIGKILL);
    drafts += static_cast<int>(std::distance(std::filesystem::directory_iterator(folder.path()), {})) - 3;

    for (const Saved& each : saved) {
      const Json loaded = each.file.load().record;
      const auto version =
          std::ranges::find_if(each.versions, [&](const auto& json) { return loaded == Json::parse(json); });
      ASSERT_NE(version, each.versions.end()) << each.file.path().filename() << " after kill " << round;
      new_versions += version != each.versions.begin();
    }
  }
  // The drafts of the kills have gone with the loads, and nothing has been set aside as unreadable.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 3);
  // Saves came through before the kills, or the fuse burnt too short for the test to mean anything.
  EXPECT_GT(new_versions, rounds);
  RecordProperty("new_versions", new_versions);
  RecordProperty("drafts_left_by_kills", drafts);
}

TEST_F(SaveSafety, ASaveThatCannotBeMadeSaysSoAndKeepsTheOldContent) {
  const auto fill_the_disk = [] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit room{4096, 4096};
    return setrlimit(RLIMIT_FSIZE, &room) == 0;
  };
  const auto lock_the_folder = [&] {
    constexpr uid_t nobody = 65534;  // Permissions don't bind root.
    std::filesystem::permissions(folder.path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    return geteuid() != 0 || setuid(nobody) == 0;
  };

  const auto on_writer = [&] {
    FileWriter writer;
    save_on_writer(writer, content(1));
    writer.wait();
  };
  for (const std::function<bool()>& obstruct : {std::function<bool()>(fill_the_disk), {lock_the_folder}}) {
    EXPECT_EQ(status_of(spawn([&] { return obstruct() && !file.save(content(1)); })), 0);
    EXPECT_EQ(status_of(spawn([&] { return obstruct() && (on_writer(), true); })), 0);
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(file.load().record, Json::parse(content(0)));
  }
}

}  // namespace
}  // namespace brisolt
