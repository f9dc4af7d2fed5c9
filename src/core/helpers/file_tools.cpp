/*
 * Gives file and folder work plain results: the `std::filesystem` calls take an `error_code`
 * rather than throw, and failure comes back as false, an empty optional or an empty list.
 * Operations that end in `report` log success and failure alike; those that call `refuse` directly
 * log failure only. Whole-file writing, copying and packing are handed to `files` and `archive`.
 */
#include "core/helpers/file_tools.h"

#include <algorithm>
#include <fstream>

#include "engine/base/archive.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace brisolt::file_tools {
namespace {

namespace fs = std::filesystem;

// Its result is false in every case, so that callers can log and fail in one `return`.
bool refuse(std::string_view what, const fs::path& path, std::errc reason) {
  logging::warning("{} {}: {}", what, path.string(), std::make_error_code(reason).message());
  return false;
}

bool report(std::string_view done, std::string_view failed, const fs::path& path, std::error_code error) {
  if (error) return refuse(failed, path, static_cast<std::errc>(error.value()));
  logging::info("{} {}", done, path.string());
  return true;
}

bool is_there(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

std::vector<std::string> names_in(const fs::path& folder, fs::file_type type) {
  std::vector<std::string> names;
  std::error_code error;
  // An unreadable or absent folder gives the end iterator at once, and a failed `increment` gives
  // it too, so errors end the loop with the names found so far. Subfolders are not entered.
  for (fs::directory_iterator entry(folder, error); entry != fs::directory_iterator(); entry.increment(error)) {
    if (entry->status(error).type() == type) names.push_back(entry->path().filename().string());
  }
  // The directory iterator promises no order.
  std::ranges::sort(names);
  return names;
}

}  // namespace

bool remove_file(const fs::path& file) {
  std::error_code error;
  // `fs::remove` returns false without an error when nothing was there, so that case gets an error
  // of its own and counts as failure.
  if (!fs::remove(file, error) && !error) error = std::make_error_code(std::errc::no_such_file_or_directory);
  return report("Файл удалён:", "Файл не существует:", file, error);
}

bool move_file(const fs::path& from, const fs::path& to) {
  std::error_code error;
  // A rename replaces a file already at `to`, and it fails between different file systems.
  fs::rename(from, to, error);
  return report("Файл перемещён", "Файл не перемещён", from, error);
}

bool rename_file(std::string_view old_name, std::string_view new_name, const fs::path& folder) {
  // The error is set beforehand, so names that are not plain are reported without touching the
  // disk; otherwise `rename` overwrites it, clearing it on success.
  auto error = std::make_error_code(std::errc::invalid_argument);
  if (files::is_plain_name(old_name) && files::is_plain_name(new_name)) {
    fs::rename(folder / old_name, folder / new_name, error);
  }
  return report("Файл переименован", "Файл не переименован", folder / old_name, error);
}

bool copy_file(const fs::path& from, const fs::path& to, bool replace) {
  constexpr std::string_view failed = "Файл не скопирован";
  if (!is_there(from)) return refuse(failed, from, std::errc::no_such_file_or_directory);
  if (!replace && is_there(to)) return refuse(failed, to, std::errc::file_exists);
  return files::copy(from, to) || refuse(failed, to, std::errc::io_error);
}

bool check_exist_file(const fs::path& file) {
  std::error_code error;
  // Opening the file proves that it can be read, not just that it exists. A folder, or a file that
  // does not open, sets no error by itself, hence the one put in below.
  if (!(fs::is_regular_file(file, error) && std::ifstream(file)) && !error) {
    error = std::make_error_code(std::errc::permission_denied);
  }
  return report("Файл найден:", "Произошла ошибка по причине:", file, error);
}

bool save_json(const Json& record, const fs::path& file) {
  // A record that is neither an object nor a list is stored as an empty object.
  return files::replace(file, record.is_object() || record.is_list() ? record.dump() : "{}");
}

Json load_json(const fs::path& file) { return Json::parse(files::read(file).value_or(""), Json::file_depth); }

bool save_file(std::string_view text, const fs::path& file, WriteMode mode) {
  const std::string line = std::string(text) + '\n';
  if (mode == WriteMode::replace) return files::replace(file, line);
  std::ofstream stream(file, std::ios::app | std::ios::binary);
  // The flush comes before the state is read, so that a failed write shows in the result rather
  // than at closing.
  return static_cast<bool>(stream << line << std::flush);
}

std::optional<fs::path> create_folder(std::string_view name, const fs::path& parent) {
  std::error_code error;
  // `create_directory` returns false for a folder that already exists, so the result is empty then
  // too. It makes one level only: `parent` must exist.
  if (!files::is_plain_name(name) || !fs::create_directory(parent / name, error)) return {};
  return parent / name;
}

bool remove_folder(const fs::path& folder) {
  std::error_code error;
  // Unlike `remove_file`, an absent folder counts as removed, since `remove_all` sets no error for
  // it.
  fs::remove_all(folder, error);
  return report("Папка удалена:", "Папка не удалена:", folder, error);
}

bool check_exist_folder(const fs::path& folder) {
  std::error_code error;
  return fs::is_directory(folder, error);
}

std::vector<std::string> get_all_folder(const fs::path& folder) { return names_in(folder, fs::file_type::directory); }
std::vector<std::string> get_all_files(const fs::path& folder) { return names_in(folder, fs::file_type::regular); }

bool compress_zip(const fs::path& zip, const fs::path& folder, const std::vector<std::string>& names,
                  ZipOptions options) {
  if (!options.replace && is_there(zip)) return refuse("Архив не создан", zip, std::errc::file_exists);
  if (!archive::pack(zip, folder, names)) return false;
  // The sources go only after the archive is packed. A source that cannot be removed is logged,
  // but the result stays true.
  if (options.remove_sources) {
    for (const std::string& name : names) remove_file(folder / name);
  }
  return true;
}

bool uncompress_zip(const fs::path& zip, const fs::path& folder, ZipOptions options) {
  if (!archive::unpack(zip, folder, {.replace = options.replace})) return false;
  if (options.remove_sources) remove_file(zip);
  return true;
}

}  // namespace brisolt::file_tools
