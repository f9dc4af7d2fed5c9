/*
 * Checks what becomes of files on disk that are damaged, unreadable or impossible to write.
 * LocalFile::load returns the record, or moves a senseless file to a numbered copy and frees its
 * place, or reports it as unreadable, in which case it must not be written over. The installation
 * file keeps a device id and a password, and the names of the player's files serve to find the id
 * again when that file is lost.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "app/installation.h"
#include "core/state/local_file.h"
#include "core/state/settings.h"
#include "engine/base/files.h"
#include "engine/base/temporary_folder.h"
#include "engine/device/device.h"

namespace brisolt {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class LocalFiles : public testing::Test {
 protected:
  TemporaryFolder folder;
  const std::filesystem::path path = folder.path() / "file";
};

TEST_F(LocalFiles, AFileThatMakesNoSenseIsSetAsideAndNeverOverwritten) {
  ASSERT_TRUE(LocalFile(path, "right").save(R"({"gold":5})"));
  // The wrong key makes a good file look senseless, so it is set aside like a damaged one. Nothing
  // is lost by that: the copy still opens with the right key further down.
  const LocalFile::Loaded wrong = LocalFile(path, "wrong").load();
  EXPECT_FALSE(wrong.record);
  EXPECT_FALSE(wrong.unreadable) << "the file may be written again";
  EXPECT_EQ(wrong.kept, path.string() + ".unreadable1");
  ASSERT_TRUE(files::replace(path, "not base64!"));
  EXPECT_EQ(LocalFile(path, "right").load().kept, path.string() + ".unreadable2");

  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(LocalFile(path.string() + ".unreadable1", "right").load().record.dump(), R"({"gold":5})");
  EXPECT_EQ(files::read(path.string() + ".unreadable2"), "not base64!");
}

TEST_F(LocalFiles, OnlyTheNewestFewCopiesOfADamagedFileStay) {
  // A copy that belongs to another file must be neither counted nor removed.
  ASSERT_TRUE(files::replace(folder.path() / "other.unreadable1", "another file's"));
  for (int damage = 1; damage <= LocalFile::kept_copies + 2; ++damage) {
    ASSERT_TRUE(files::replace(path, "damage " + std::to_string(damage)));
    // Numbers go on rising while old copies go: with three kept, the fifth damage is still
    // numbered 5 and leaves 3, 4 and 5.
    EXPECT_EQ(LocalFile(path, "right").load().kept, path.string() + ".unreadable" + std::to_string(damage));
  }
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    left.push_back(entry.path().filename().string() + ": " + files::read(entry.path()).value_or("?"));
  }
  EXPECT_THAT(left, testing::UnorderedElementsAre("file.unreadable3: damage 3", "file.unreadable4: damage 4",
                                                  "file.unreadable5: damage 5", "other.unreadable1: another file's"));
}

TEST_F(LocalFiles, AFileThatMakesNoSenseAndCannotBeSetAsideStaysAndIsNotWrittenOver) {
  // No room in the name for the ending of a copy.
  const auto longest = folder.path() / std::string(250, 'f');
  std::ofstream(longest) << "garbage";
  // The 250 characters and the 12 of ".unreadable1" make 262, more than the 255 that common file
  // systems allow, so the move fails.
  const LocalFile::Loaded loaded = LocalFile(longest, "right").load();
  EXPECT_TRUE(loaded.unreadable);
  EXPECT_EQ(loaded.kept, longest);
  EXPECT_EQ(files::read(longest), "garbage");
}

TEST_F(LocalFiles, AFileThatCannotBeReadNowIsLeftAsItIs) {
  // A folder cannot be read as a file, which says nothing about damage, so kept names the path
  // itself and no copy is made.
  std::filesystem::create_directories(path / "inside");
  const LocalFile::Loaded loaded = LocalFile(path, "right").load();
  EXPECT_TRUE(loaded.unreadable);
  EXPECT_FALSE(loaded.record);
  EXPECT_EQ(loaded.kept, path);
  EXPECT_TRUE(std::filesystem::exists(path / "inside")) << "nothing is set aside";
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".unreadable1"));
}

TEST_F(LocalFiles, TheDeviceIdAndThePasswordAreMadeOnce) {
  Settings first{.data_dir = path};
  // The copy is taken before the first is completed, so the second can get the same id and
  // password only from the disk.
  Settings second = first;
  complete_settings(first, {});
  complete_settings(second, {});
  EXPECT_EQ(first.DEFAULT_PASSWORD.size(), 18u);
  EXPECT_EQ(to_json(first), to_json(second));
}

TEST_F(LocalFiles, ADamagedInstallationKeepsTheDeviceIdOfThePlayersFiles) {
  Settings made{.data_dir = path};
  complete_settings(made, {});
  const auto file = path / "installation.json";
  const std::string whole = files::read(file).value();

  const auto reread = [&] {
    Settings again{.data_dir = path};
    complete_settings(again, {});
    return again;
  };
  // Cuts right after the last quote, so the fields are whole and only the end of the object is
  // missing.
  ASSERT_TRUE(files::replace(file, whole.substr(0, whole.rfind('"') + 1)));
  EXPECT_EQ(to_json(reread()), to_json(made)) << "cut short after its fields";
  EXPECT_EQ(files::read(file), whole) << "and mended";

  // The id is found again from this file's name; its content plays no part.
  ASSERT_TRUE(files::replace(path / (made.DEVICE_ID + "_opt.dat"), "options"));
  for (const char* damage : {"garbage", ""}) {
    ASSERT_TRUE(files::replace(file, damage));
    EXPECT_EQ(reread().DEVICE_ID, made.DEVICE_ID) << "the player's files bear it";
  }
  std::filesystem::remove(file);
  EXPECT_EQ(reread().DEVICE_ID, made.DEVICE_ID) << "even when the file is gone";
}

TEST_F(LocalFiles, AnInstallationThatCannotBeWrittenIsLeftAsItWasAndTheGameStarts) {
  Settings made{.data_dir = path};
  complete_settings(made, {});
  ASSERT_TRUE(files::replace(path / (made.DEVICE_ID + ".dat"), "the player's file"));
  const auto file = path / "installation.json";
  // A given password needs no keeping, so the game may start without writing. An empty one would
  // have to be made and stored, and then the failed write is an error.
  const auto again = [&](const std::string& password) {
    Settings settings{.DEFAULT_PASSWORD = password, .data_dir = path};
    complete_settings(settings, {});
    return settings;
  };

  // A folder in its place.
  std::filesystem::remove(file);
  std::filesystem::create_directory(file);
  const Settings started = again(made.DEFAULT_PASSWORD);
  EXPECT_EQ(started.DEVICE_ID, made.DEVICE_ID) << "the player's files bear it";
  EXPECT_TRUE(started.installation_unwritten);
  EXPECT_TRUE(std::filesystem::is_directory(file));
  EXPECT_THAT([&] { again(""); }, ThrowsMessage<std::runtime_error>(HasSubstr("cannot write")))
      << "a password made now could not be kept";

  // A damaged file in a folder that cannot be written, which binds only those who are not root.
  std::filesystem::remove(file);
  ASSERT_TRUE(files::replace(file, "garbage"));
  // The child gives up its rights for good, which the test process itself could not take back.
  const pid_t child = fork();
  if (child == 0) {
    using std::filesystem::perms;
    constexpr uid_t nobody = 65534;
    std::filesystem::permissions(folder.path(), perms::all);
    // Only the write rights go, so the damaged file can still be read and the player's files
    // listed.
    std::filesystem::permissions(path, perms::all & ~(perms::owner_write | perms::group_write | perms::others_write));
    if (geteuid() == 0 && setuid(nobody) != 0) _exit(2);
    const Settings locked = again(made.DEFAULT_PASSWORD);
    // _exit skips the destructors, which would otherwise remove the folder that the parent still
    // uses. Code 2 means the rights could not be dropped, 1 a wrong result.
    _exit(locked.DEVICE_ID == made.DEVICE_ID && locked.installation_unwritten ? 0 : 1);
  }
  int status = -1;
  waitpid(child, &status, 0);
  // The folder cannot be emptied at the end of the test without its write right.
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(files::read(file), "garbage");
}

TEST_F(LocalFiles, ABadSettingsFileIsNamedForWhatIsWrong) {
  // A misspelt name is refused and not ignored. DEVICE_ID becomes part of file names, so "../x"
  // would lead out of the data folder.
  const std::pair<const char*, const char*> cases[] = {
      {"[1]", "not a JSON object"},
      {R"({"prot":1})", "prot"},
      {R"({"port":"many"})", "port"},
      {R"({"DEVICE_ID":"../x"})", "DEVICE_ID"},
      {R"({"server_list_host":"a/b?c"})", "host"},
      {R"({"credential_key":"short"})", "32"},
  };
  for (const auto& [content, complaint] : cases) {
    ASSERT_TRUE(files::replace(path, content));
    EXPECT_THAT([&] { load_settings(path); }, ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace brisolt
