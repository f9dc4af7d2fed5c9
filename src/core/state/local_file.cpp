#include "core/state/local_file.h"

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
  if (!content) {
    logging::warning("The file {} cannot be read; the game goes on without it, and leaves it as it is", path_.string());
    return {.unreadable = true};
  }
  const auto cipher = crypto::from_base64(*content);
  const auto plain = cipher ? crypto::decrypt_with_password(*cipher, password_) : std::nullopt;
  Json record = plain ? Json::parse(*plain, Json::file_depth) : Json();
  if (record.is_object()) return {.record = std::move(record)};

  set_aside();
  return {};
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

void LocalFile::set_aside() const {
  std::error_code error;
  std::filesystem::path aside;
  for (int number = 1; aside.empty() || std::filesystem::exists(aside, error); ++number) {
    aside = fmt::format("{}.unreadable{}", path_.string(), number);
  }
  std::filesystem::rename(path_, aside, error);
  logging::error("Файл {} не читается; {}", path_.string(), error ? error.message() : "отложен в " + aside.string());
}

}  // namespace brisolt
