/*
 * Tests the writer that saves and removes files in the background. A save hands over a function,
 * which the writer calls when its turn comes, so the content is made late and a save that has been
 * overtaken is not made at all. The fixture blocks the writer on a gate, queues requests behind it
 * and then looks at the file and at the contents made. Any test that closes the gate has to
 * release it before it waits for the writer.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <future>

#include "engine/base/file_writer.h"
#include "engine/base/files.h"
#include "engine/base/temporary_folder.h"

namespace brisolt {
namespace {

namespace fs = std::filesystem;

class FileWriterTest : public testing::Test {
 protected:
  /// Keeps the writer busy with another file until `release`.
  void hold_the_writer() {
    // A shared future can be copied, and so can the lambda that captures it.
    writer.save(folder / "other", [opened = gate.get_future().share()] {
      opened.wait();
      return std::string("other");
    });
  }
  void release() {
    // Setting a promise twice throws, and `TearDown` releases again after a test that has already
    // done so.
    if (!std::exchange(released, true)) gate.set_value();
  }
  // A failed expectation must not leave the writer waiting for ever.
  void TearDown() override { release(); }

  /// A save whose content, when it is made, is noted.
  void save(const fs::path& file, std::string content) {
    writer.save(file, [this, content] {
      // The content is made on the writer's side while the test goes on, so `made` needs the lock.
      const std::scoped_lock lock(mutex);
      made.push_back(content);
      return content;
    });
  }

  std::optional<std::string> content_of(const fs::path& file) { return files::read(file); }

  TemporaryFolder folder;
  std::promise<void> gate;
  bool released = false;
  std::mutex mutex;
  std::vector<std::string> made;
  FileWriter writer;  // Last, so that it has finished before the rest goes.
};

TEST_F(FileWriterTest, WhatIsAskedOfAFileIsDoneInOrderAndAWaitingSaveGivesWayToANewerOne) {
  struct Case {
    const char* steps;  ///< `1` saves "1", `-` removes the file.
    std::optional<std::string> left;
    std::vector<std::string> made;
  };
  // In "12" the newer save takes the place of the waiting one, so "1" is not made. A removal
  // stands between saves and stops this: in "1-2" both are made, and in "12-34" the 2 and the 4.
  const Case cases[] = {
      {"12", "2", {"2"}}, {"1-", {}, {"1"}}, {"1-2", "2", {"1", "2"}}, {"12-34", "4", {"2", "4"}}, {"-1", "1", {"1"}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.steps);
    const fs::path file = folder / "record";
    ASSERT_TRUE(files::replace(file, "0"));
    made.clear();
    // A promise serves once, so each case needs a new gate.
    gate = {};
    released = false;
    hold_the_writer();
    for (const char* step = each.steps; *step; ++step) {
      if (*step == '-') {
        writer.remove(file);
      } else {
        save(file, std::string(1, *step));
      }
    }
    EXPECT_FALSE(writer.idle());
    release();
    writer.wait(file);
    EXPECT_EQ(content_of(file), each.left);
    EXPECT_EQ(made, each.made);
  }
}

TEST_F(FileWriterTest, ARemovalAfterASaveThatHasBegunStillRemovesTheFile) {
  const fs::path file = folder / "record";
  std::promise<void> begun;
  writer.save(file, [&, opened = gate.get_future().share()] {
    begun.set_value();
    opened.wait();
    return std::string("late");
  });
  // Waits until the content is being made. Without this the removal could be queued before the
  // save had begun, which is another case.
  begun.get_future().wait();
  writer.remove(file);
  release();
  writer.wait(file);
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(FileWriterTest, ManySavesOfSeveralFilesReachTheDiskInTheirOrder) {
  constexpr int saves = 300;
  for (int number = 1; number <= saves; ++number) {
    // Four digits with leading zeros make the order of the texts that of the numbers, as a0009
    // comes before a0010.
    for (const char* name : {"a", "b"}) save(folder / name, fmt::format("{}{:04}", name, number));
  }
  writer.wait();
  for (const char* name : {"a", "b"}) {
    EXPECT_EQ(content_of(folder / name), fmt::format("{}{:04}", name, saves));
    std::vector<std::string> own;
    std::ranges::copy_if(made, std::back_inserter(own), [&](const std::string& each) { return each[0] == *name; });
    // How many saves were overtaken depends on timing, so the test asks for their order and for
    // the last content, not for their number.
    EXPECT_TRUE(std::ranges::is_sorted(own)) << name;
  }
  EXPECT_TRUE(writer.idle());
}

TEST_F(FileWriterTest, TheEndWaitsForWhatIsQueued) {
  const fs::path file = folder / "record";
  {
    FileWriter quitting;
    // The destructor at the end of this block has to finish the queue before the file is read.
    quitting.save(file, [] { return std::string("last"); });
  }
  EXPECT_EQ(content_of(file), "last");
}

TEST_F(FileWriterTest, TellsWhenSavesBeginToFailAndWhenTheyComeRightAgain) {
  const fs::path blocked = folder / "blocked";
  fs::create_directory(blocked);  // No file can take a folder's place.
  // News is true when saves begin to fail, false when they have come right, and empty when nothing
  // changed since the last look.
  const auto outcome = [&](const fs::path& file) {
    save(file, "x");
    writer.wait();
    return writer.take_news();
  };
  EXPECT_EQ(outcome(folder / "fine"), std::nullopt) << "nothing has changed";
  EXPECT_EQ(outcome(blocked), true);
  EXPECT_EQ(outcome(blocked), std::nullopt) << "still failing";
  EXPECT_EQ(outcome(folder / "fine"), std::nullopt) << "another file that fits leaves the first unsaved";
  fs::remove(blocked);
  EXPECT_EQ(outcome(blocked), false);

  // By now `blocked` is an ordinary file, so it makes room for a folder that lets the next save
  // fail again.
  fs::remove(blocked);
  fs::create_directory(blocked);
  EXPECT_EQ(outcome(blocked), true);
  writer.remove(blocked);
  writer.wait();
  EXPECT_EQ(writer.take_news(), false) << "a file that is gone needs no saving";

  fs::create_directory(blocked);
  save(blocked, "x");
  writer.wait();
  // Failure and recovery both fall between two looks, so they cancel each other out.
  fs::remove(blocked);
  save(blocked, "x");
  writer.wait();
  EXPECT_EQ(writer.take_news(), std::nullopt) << "a failure that has come right before anyone asked";
}

}  // namespace
}  // namespace brisolt
