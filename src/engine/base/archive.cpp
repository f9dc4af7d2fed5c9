/*
 * Packs named files into a zip archive and unpacks one through libzip, passing names through
 * `files::below` in both directions. Unpacking first reads and checks the whole archive in memory
 * and only then touches the folder. Packing only registers its files, and the archive is written
 * when it is closed.
 */
#include "engine/base/archive.h"

#include <zip.h>

#include <memory>
#include <optional>
#include <utility>

#include "engine/base/files.h"

namespace brisolt::archive {
namespace {

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// A file held in memory between checking and writing, with its path already joined to the target
// folder.
struct Entry {
  std::filesystem::path path;
  std::string content;
};

Zip open(const std::filesystem::path& archive, int flags) {
  return {zip_open(archive.c_str(), flags, nullptr), zip_discard};
}

// A successful `zip_file_add` hands the source to the archive; after a failure it still belongs to
// this function and must be freed here.
bool add(const Zip& zip, const std::filesystem::path& file, const std::string& name) {
  zip_source_t* source = zip_source_file(zip.get(), file.c_str(), 0, 0);
  if (source && zip_file_add(zip.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8) >= 0) return true;
  zip_source_free(source);
  return false;
}

std::optional<std::string> read_content(const Zip& zip, const zip_stat_t& entry) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip.get(), entry.index, 0), zip_fclose);
  // Reading past the end is what makes the library compare the checksum.
  std::string content(entry.size + 1, '\0');
  if (!file || std::cmp_not_equal(zip_fread(file.get(), content.data(), content.size()), entry.size) ||
      zip_fread(file.get(), &content.back(), 1) != 0) {
    return std::nullopt;
  }
  // Drops the spare byte that was there only for the read past the end.
  content.pop_back();
  return content;
}

std::optional<std::vector<Entry>> read_entries(const Zip& zip, const std::filesystem::path& folder, std::size_t room) {
  std::vector<Entry> entries;
  for (zip_int64_t index = 0; index < zip_get_num_entries(zip.get(), 0); ++index) {
    zip_stat_t entry;
    // `room` is what remains of the limit. With 100 left, entries of 60 and 50 bytes fail at the
    // second, as 50 > 40. Checking first keeps the subtraction below from wrapping and a huge
    // claimed size from being allocated.
    if (zip_stat_index(zip.get(), index, 0, &entry) != 0 || entry.size > room) return std::nullopt;
    if (std::string_view(entry.name).ends_with('/')) continue;

    const auto path = files::below(folder, entry.name);
    auto content = path ? read_content(zip, entry) : std::nullopt;
    if (!content) return std::nullopt;
    room -= entry.size;
    entries.push_back({*path, std::move(*content)});
  }
  return entries;
}

}  // namespace

bool pack(const std::filesystem::path& archive, const std::filesystem::path& folder,
          const std::vector<std::string>& names) {
  Zip zip = open(archive, ZIP_CREATE | ZIP_TRUNCATE);
  if (!zip) return false;
  for (const std::string& name : names) {
    const auto file = files::below(folder, name);
    // Leaving early discards the archive, so nothing is written to disk.
    if (!file || !add(zip, *file, name)) return false;
  }
  // The added files are read only now, so they must still exist. A failed close does not free the
  // handle, which `Zip` then discards.
  if (zip_close(zip.get()) != 0) return false;
  static_cast<void>(zip.release());  // Closing has freed it.
  return true;
}

bool unpack(const std::filesystem::path& archive, const std::filesystem::path& folder, Unpacking options) {
  const Zip zip = open(archive, ZIP_RDONLY);
  const auto entries = zip ? read_entries(zip, folder, options.max_bytes) : std::nullopt;
  if (!entries) return false;

  for (const auto& [path, content] : *entries) {
    std::error_code error;
    // If two entries share a path, the first one stays here, while with `replace` the last one
    // wins.
    if (!options.replace && std::filesystem::exists(path, error)) continue;
    std::filesystem::create_directories(path.parent_path(), error);
    if (!files::replace(path, content)) return false;
  }
  return true;
}

}  // namespace brisolt::archive
