/*
 * Keeps one JSON record on disk as encrypted base64 text. `load` undoes the steps of `sealed` in
 * reverse, and text that does not end up as a JSON object goes to `set_aside`, which renames the
 * file to a numbered copy. After that move `unreadable` stays false, as the path is free for a new
 * `save`.
 */
#include "core/state/local_file.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/crypto.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace brisolt {

LocalFile::LocalFile(std::filesystem::path path, std::string password)
    : path_(std::move(path)), password_(std::move(password)) {}

LocalFile::Loaded LocalFile::load() const {
  files::remove_drafts(path_);
  std::error_code error;
  if (!std::filesystem::exists(path_, error)) return {};

  const auto content = files::read(path_);
  // The content is unknown here, so the file is not set aside: it may be sound and readable at the
  // next start.
  if (!content) {
    logging::warning("The file {} cannot be read; the game goes on without it, and leaves it as it is", path_.string());
    return {.unreadable = true, .kept = path_};
  }
  const auto cipher = crypto::from_base64(*content);
  const auto plain = cipher ? crypto::decrypt_with_password(*cipher, password_) : std::nullopt;
  // A failure of either step above gives an empty `Json`, which is no object, so it ends in the
  // same branch as text that parses to a list.
  Json record = plain ? Json::parse(*plain, Json::file_depth) : Json();
  if (record.is_object()) return {.record = std::move(record)};

  if (auto aside = set_aside()) return {.kept = std::move(*aside)};
  return {.unreadable = true, .kept = path_};
}

std::string LocalFile::sealed(std::string_view json) const {
  return crypto::to_base64(crypto::encrypt_with_password(json, password_));
}

bool LocalFile::save(std::string_view json) const {
  if (files::replace(path_, sealed(json))) return true;
  logging::error("Не удалось записать файл {}", path_.string());
  return false;
}

void LocalFile::remove() const {
  std::error_code error;
  std::filesystem::remove(path_, error);
  if (error) logging::error("Не удалось удалить файл {}: {}", path_.string(), error.message());
}

std::optional<std::filesystem::path> LocalFile::set_aside() const {
  const std::string stem = path_.filename().string() + ".unreadable";  // Then the copy's number.
  const std::filesystem::path folder = path_.has_parent_path() ? path_.parent_path() : ".";
  std::vector<std::pair<std::int64_t, std::filesystem::path>> copies;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (!name.starts_with(stem)) continue;
    const std::string_view digits = std::string_view(name).substr(stem.size());
    int number = 0;
    const auto [last, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole rest of the name must be a positive number: `.unreadable12` counts, while
    // `.unreadable12.bak` and `.unreadable-1` do not and are left alone.
    if (failure == std::errc() && last == digits.data() + digits.size() && number > 0) {
      copies.emplace_back(number, entry->path());
    }
  }
  std::ranges::sort(copies);
  // With copies 2, 3 and 4 the file becomes copy 5. Then 0 + 3 < 4 holds and copy 2 goes, 1 + 3 <
  // 4 does not, and 3, 4 and 5 stay.
  const std::filesystem::path aside =
      path_.string() + ".unreadable" + std::to_string(copies.empty() ? 1 : copies.back().first + 1);
  std::filesystem::rename(path_, aside, error);
  // Returning here spares the older copies, as no new one has joined them.
  if (error) {
    logging::error("Файл {} не читается и не откладывается: {}", path_.string(), error.message());
    return {};
  }
  logging::error("Файл {} не читается; отложен в {}", path_.string(), aside.string());
  // The oldest go once the newest is safe.
  for (std::size_t i = 0; i + kept_copies < copies.size() + 1; ++i) std::filesystem::remove(copies[i].second, error);
  return aside;
}

}  // namespace brisolt
