#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "data/texts.h"
#include "engine/base/files.h"
#include "engine/base/missing_assets.h"

namespace brisolt {
namespace {

using testing::IsEmpty;

const std::filesystem::path assets = files::program_folder() / "assets";

/// What stands between `opening` and `closing` anywhere in the client's sources, if it is a plain name. That leaves out
/// patterns, and the code between one literal and the next.
std::set<std::string> literals(std::string_view opening, std::string_view closing) {
  const auto is_plain = [](unsigned char letter) { return std::isalnum(letter) || std::strchr("_-./", letter); };
  std::set<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(BRISOLT_SOURCES)) {
    const std::string code = entry.is_regular_file() ? files::read(entry.path()).value() : "";
    for (auto start = code.find(opening); start != std::string::npos; start = code.find(opening, start)) {
      start += opening.size();
      const std::string_view rest = std::string_view(code).substr(start);
      const std::string_view name(rest.begin(), std::ranges::find_if_not(rest, is_plain));
      if (!name.empty() && rest.substr(name.size()).starts_with(closing)) found.emplace(name);
    }
  }
  return found;
}

// The gallery finds what is missing from the screens that it opens; these find it on the paths that nothing plays.

TEST(AssetNames, EveryPictureAndSoundThatIsNamedInFullIsMade) {
  std::vector<std::string> absent;
  int named = 0;
  for (const std::string& name : literals("\"", "\"")) {
    // A picture's name without a folder is the end of a longer one, or a file of the player's.
    const bool is_picture = (name.ends_with(".png") || name.ends_with(".jpg")) && name.find('/') != std::string::npos;
    if (!std::isalnum(name.front()) || !(is_picture || name.ends_with(".mp3"))) continue;
    ++named;
    if (!exists(assets / (is_picture ? "images" : "music") / name)) absent.push_back(name);
  }
  EXPECT_GT(named, 0);
  EXPECT_THAT(absent, IsEmpty());
}

TEST(AssetNames, EveryTextThatIsNamedInFullIsWritten) {
  MissingAssets missing;
  const Texts texts(assets / "texts", missing);
  const auto keys = literals("TEXTS(\"", "\")");
  for (const std::string& key : keys) texts(key);
  EXPECT_FALSE(keys.empty());
  EXPECT_THAT(missing.list(), IsEmpty());
}

}  // namespace
}  // namespace brisolt
