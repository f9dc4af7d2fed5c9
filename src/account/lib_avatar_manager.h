#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/component.h"

namespace brisolt {

/// The players' photos in the documents folder, and the picking of one's own.
class libAvatarManager final : public Component {
 public:
  struct Selection {
    Action success;  ///< The cropped photo lies at `getPath`.
    Action failed;
  };
  using Component::Component;

  /// The player's cropped photo, and the one that it is cut from.
  std::filesystem::path getPath() const;
  std::filesystem::path getPathOriginal() const;
  /// For a name that came from the server; nothing for one that is not safe to use.
  std::optional<std::filesystem::path> getPathWithName(std::string_view name) const;

  /// The picture to draw for that file name, if the photo is on the device. Screens use `AVATARS.picture_of`.
  std::optional<std::string> photo(std::string_view name) const;

  static bool checkExistFile(const std::filesystem::path& file);
  /// Empty when the file cannot be read.
  static std::string getBinBase64(const std::filesystem::path& file);
  /// Stores a photo from the server. False, with nothing written, when its name or its content is unusable.
  bool setBinBase64(std::string_view name, std::string_view fileB64);

  /// Lets the player pick a photo, and opens the avatar editor on it.
  void showSelectPopup(const Selection& selection);

 private:
  void edit(bool picked, const Selection& selection);
  /// Makes the engine read the file anew when it is next drawn.
  void forget_pixels(std::string_view name);
};

}  // namespace brisolt
