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

  /// Absent when there is no file. One that cannot be made sense of is set aside first, so that nothing overwrites it.
  Json load() const;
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
