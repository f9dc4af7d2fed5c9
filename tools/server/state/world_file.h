#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace brisolt::server {

struct World;

/// The world on disk.
class WorldFile {
 public:
  explicit WorldFile(const std::filesystem::path& folder);

  /// Nothing when no world has been saved yet. Throws for a damaged file, so that it is never overwritten.
  std::optional<World> load() const;
  /// Writes only when something has changed.
  void save(const World& world);

 private:
  std::filesystem::path path_;
  std::string saved_;
};

}  // namespace brisolt::server
