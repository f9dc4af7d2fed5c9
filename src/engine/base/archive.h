#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

/// Zip files.
namespace brisolt::archive {

/// Packs files that lie below `folder`, under their names there, in place of any earlier archive.
[[nodiscard]] bool pack(const std::filesystem::path& archive, const std::filesystem::path& folder,
                        const std::vector<std::string>& names);

struct Unpacking {
  bool replace = true;  ///< Otherwise a file that is already there stays.
  std::size_t max_bytes = 256 << 20;
};

/// Writes nothing when the archive is damaged, unpacks to too much, or has an entry that would leave `folder`.
[[nodiscard]] bool unpack(const std::filesystem::path& archive, const std::filesystem::path& folder,
                          Unpacking options = {});

}  // namespace brisolt::archive
