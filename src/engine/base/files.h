#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brisolt::files {

/// Nothing when the file cannot be read or is longer than `max_bytes`.
std::optional<std::string> read(const std::filesystem::path& path, std::size_t max_bytes = 256 << 20);

/// Replaces the file in one step, readable by its owner only: after a crash or a full disk the old content is whole.
[[nodiscard]] bool replace(const std::filesystem::path& path, std::string_view content);

/// As `read` and `replace`, of the file of that name in an open folder, wherever that folder has gone since: so one
/// that has been moved is still the one written, and one that has been removed takes no new file.
std::optional<std::string> read_in(int folder, const std::filesystem::path& name, std::size_t max_bytes = 256 << 20);
[[nodiscard]] bool replace_in(int folder, const std::filesystem::path& name, std::string_view content);

/// Replaces `to` in the same way.
[[nodiscard]] bool copy(const std::filesystem::path& from, const std::filesystem::path& to);
/// Removes what a `replace` of this file left behind when it was killed.
void remove_drafts(const std::filesystem::path& path);
void remove_drafts_in(int folder, std::string_view name);

/// One file name: not empty, no separator, no control character, neither "." nor "..".
bool is_plain_name(std::string_view name);

/// The path of `name` below `root`; nothing for a name that would lead out of it.
std::optional<std::filesystem::path> below(const std::filesystem::path& root, std::string_view name);

/// The folder of the running program.
std::filesystem::path program_folder();

/// The application's folder under the user's XDG data folder.
std::filesystem::path data_folder(std::string_view application);

}  // namespace brisolt::files
