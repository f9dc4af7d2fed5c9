#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/state/json.h"

namespace brisolt {

/// One record on the device: its JSON text, encrypted under a password and written as base64.
class LocalFile {
 public:
  LocalFile(std::filesystem::path path, std::string password);

  struct Loaded {
    Json record;  ///< Absent when there is no file, or none that makes sense.
    /// There is a file, but it cannot be read now (a lack of rights, a folder in its place, a failing disk): it is
    /// left as it is, and whoever loaded it must not write over it.
    bool unreadable = false;
  };

  /// A file that is read but cannot be made sense of is set aside first, so that nothing overwrites it.
  Loaded load() const;
  bool save(std::string_view json) const;
  void remove() const;

  /// What `save` writes: the text encrypted. Safe on any thread.
  std::string sealed(std::string_view json) const;
  const std::filesystem::path& path() const { return path_; }

 private:
  void set_aside() const;

  std::filesystem::path path_;
  std::string password_;
};

}  // namespace brisolt
