/*
 * Works on real files in a temporary folder and checks that the file helpers answer failures with
 * an empty or false result and leave existing files alone. Each test starts with the same two
 * small files and reads the folder back to see what a call really did.
 */
#include "core/helpers/file_tools.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "engine/base/temporary_folder.h"

namespace brisolt::file_tools {
namespace {

using testing::ElementsAre;

class FileTools : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(save_file("one", folder / "a.txt"));
    ASSERT_TRUE(save_file("two", folder / "b"));
  }

  TemporaryFolder folder;
};

TEST_F(FileTools, NothingIsOverwrittenUnasked) {
  EXPECT_TRUE(save_file("more", folder / "b"));
  EXPECT_FALSE(file_tools::copy_file(folder / "a.txt", folder / "b"));
  // Saving appends and ends each text with a line break, so "more" came after "two". The refused
  // copy changed nothing.
  EXPECT_EQ(files::read(folder / "b"), "two\nmore\n");

  EXPECT_TRUE(file_tools::copy_file(folder / "a.txt", folder / "b", true));
  EXPECT_EQ(files::read(folder / "b"), "one\n");
}

TEST_F(FileTools, FailuresAreAnsweredWithFalse) {
  EXPECT_FALSE(remove_file(folder / "absent"));
  EXPECT_FALSE(move_file(folder / "absent", folder / "b"));
  // A folder does not count as a file.
  EXPECT_FALSE(check_exist_file(folder.path()));
  // Saving does not create missing folders.
  EXPECT_FALSE(save_file("text", folder / "absent/file"));
  EXPECT_FALSE(load_json(folder / "a.txt"));
  EXPECT_TRUE(get_all_files(folder / "absent").empty());
}

TEST_F(FileTools, NamesCannotLeaveTheirFolder) {
  const auto inner = create_folder("inner.d", folder.path()).value();
  EXPECT_FALSE(rename_file("../a.txt", "stolen", inner));
  EXPECT_FALSE(create_folder("../beside", inner));
  // The listings show that nothing got out: no "beside" next to the inner folder, and a.txt still
  // under its own name.
  EXPECT_THAT(get_all_folder(folder.path()), ElementsAre("inner.d"));
  EXPECT_THAT(get_all_files(folder.path()), ElementsAre("a.txt", "b"));
}

TEST_F(FileTools, SourcesGoOnlyOnceTheyArePackedOrUnpacked) {
  constexpr ZipOptions moving{.remove_sources = true};
  const auto zip = folder / "all.zip";
  // One absent source fails the whole call, and a.txt must then stay although removal was asked
  // for; the packing below needs it.
  EXPECT_FALSE(compress_zip(zip, folder.path(), {"a.txt", "absent"}, moving));
  EXPECT_FALSE(uncompress_zip(folder / "b", folder.path(), moving));

  ASSERT_TRUE(compress_zip(zip, folder.path(), {"a.txt", "b"}, moving));
  EXPECT_THAT(get_all_files(folder.path()), ElementsAre("all.zip"));
  // When unpacking, the source is the archive itself, so all.zip is gone afterwards.
  ASSERT_TRUE(uncompress_zip(zip, folder.path(), moving));
  EXPECT_THAT(get_all_files(folder.path()), ElementsAre("a.txt", "b"));
}

}  // namespace
}  // namespace brisolt::file_tools
