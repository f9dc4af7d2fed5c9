#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/json.h"

namespace brisolt::file_tools {

// Nothing here throws: what goes wrong is answered with false, or with nothing.

bool remove_file(const std::filesystem::path& file);
bool move_file(const std::filesystem::path& from, const std::filesystem::path& to);
/// Both names must be plain file names.
bool rename_file(std::string_view old_name, std::string_view new_name, const std::filesystem::path& folder);
/// A target that exists is overwritten only with `replace`.
bool copy_file(const std::filesystem::path& from, const std::filesystem::path& to, bool replace = false);
bool check_exist_file(const std::filesystem::path& file);

/// Anything but an object or a list is written as an empty object.
bool save_json(const Json& record, const std::filesystem::path& file);
Json load_json(const std::filesystem::path& file);

enum class WriteMode { append, replace };
/// Writes the text and a line break.
bool save_file(std::string_view text, const std::filesystem::path& file, WriteMode mode = WriteMode::append);

/// The new folder's path. `name` must be a plain file name.
std::optional<std::filesystem::path> create_folder(std::string_view name, const std::filesystem::path& parent);
/// With all that it holds.
bool remove_folder(const std::filesystem::path& folder);
bool check_exist_folder(const std::filesystem::path& folder);
/// The names in the folder, sorted.
std::vector<std::string> get_all_folder(const std::filesystem::path& folder);
std::vector<std::string> get_all_files(const std::filesystem::path& folder);

struct ZipOptions {
  bool replace = true;          ///< Whether what is already at the target gives way.
  bool remove_sources = false;  ///< The packed files, or the unpacked archive, once all went well.
};

/// Packs the named files of a folder.
bool compress_zip(const std::filesystem::path& zip, const std::filesystem::path& folder,
                  const std::vector<std::string>& names, ZipOptions options = {});
/// Refuses the whole archive when one entry would leave the folder.
bool uncompress_zip(const std::filesystem::path& zip, const std::filesystem::path& folder, ZipOptions options = {});

}  // namespace brisolt::file_tools
