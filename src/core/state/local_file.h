#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/state/json.h"

namespace brisolt {

/// One record on the device: its JSON text, encrypted under a password and written as base64.
class LocalFile {
 public:
  LocalFile(std::filesystem::path path, std::string password);

  /// A damaged file's copies beside it, the newest last: enough to tell a damage that comes again from one that came
  /// once, and few enough that a disk which damages the file at every start cannot fill up with them. The texts of
  /// `disk` tell the player of that number.
  static constexpr int kept_copies = 3;

  struct Loaded {
    Json record;  ///< Absent when there is no file, or none that makes sense.
    /// There is a file, but it cannot be read now (a lack of rights, a folder in its place, a failing disk), or it
    /// makes no sense and cannot be set aside: it is left as it is, and whoever loaded it must not write over it.
    bool unreadable = false;
    /// Where what could not be made sense of lies now: the file itself when `unreadable`, or the copy it was set aside
    /// as. Empty when all was well.
    std::filesystem::path kept;
  };

  /// A file that is read but cannot be made sense of is set aside first, as `<name>.unreadable<N>`, so that nothing
  /// overwrites it; of those, the newest `kept_copies` stay.
  Loaded load() const;
  bool save(std::string_view json) const;
  void remove() const;

  /// What `save` writes: the text encrypted. Safe on any thread.
  std::string sealed(std::string_view json) const;
  const std::filesystem::path& path() const { return path_; }

 private:
  /// Where the file went; nothing when it could not be moved.
  std::optional<std::filesystem::path> set_aside() const;

  std::filesystem::path path_;
  std::string password_;
};

}  // namespace brisolt
