#include "engine/base/files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "engine/base/descriptor.h"
#include "engine/base/utf8.h"

namespace brisolt::files {
namespace {

constexpr auto draft_mark = ".draft-";

bool write_all(const Descriptor& file, std::string_view content) {
  while (!content.empty()) {
    const ssize_t count = ::write(file.get(), content.data(), content.size());
    if (count < 0 && errno != EINTR) return false;
    if (count > 0) content.remove_prefix(count);
  }
  return true;
}

}  // namespace

std::optional<std::string> read(const std::filesystem::path& path, std::size_t max_bytes) {
  // Opening a pipe would otherwise wait for its writer.
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  struct stat status {};
  if (!file || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  if (std::cmp_greater(status.st_size, max_bytes)) return std::nullopt;

  std::string content(status.st_size, '\0');
  for (std::size_t done = 0; done < content.size();) {
    const ssize_t count = ::read(file.get(), content.data() + done, content.size() - done);
    if (count == 0 || (count < 0 && errno != EINTR)) return std::nullopt;
    if (count > 0) done += count;
  }
  return content;
}

bool replace(const std::filesystem::path& path, std::string_view content) {
  std::string draft = path.string() + draft_mark + "XXXXXX";
  const Descriptor file(::mkostemp(draft.data(), O_CLOEXEC));
  if (!file) return false;

  // The content must be on the disk before the name is, or a power cut leaves an empty file.
  if (write_all(file, content) && ::fdatasync(file.get()) == 0 && ::rename(draft.c_str(), path.c_str()) == 0) {
    return true;
  }
  ::unlink(draft.c_str());
  return false;
}

bool copy(const std::filesystem::path& from, const std::filesystem::path& to) {
  const auto content = read(from);
  return content && replace(to, *content);
}

void remove_drafts(const std::filesystem::path& path) {
  const std::string prefix = path.filename().string() + draft_mark;
  std::error_code error;
  for (const auto& file : std::filesystem::directory_iterator(path.parent_path(), error)) {
    if (file.path().filename().string().starts_with(prefix)) std::filesystem::remove(file, error);
  }
}

bool is_plain_name(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == name.npos &&
         !utf8::has_control(name);
}

std::optional<std::filesystem::path> below(const std::filesystem::path& root, std::string_view name) {
  if (name.starts_with('/')) return std::nullopt;
  const std::filesystem::path relative(name);
  const bool plain = std::ranges::all_of(relative, [](const auto& step) { return is_plain_name(step.native()); });
  if (relative.empty() || !plain) return std::nullopt;
  return root / relative;
}

std::filesystem::path program_folder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

std::filesystem::path data_folder(std::string_view application) {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data == '/') return std::filesystem::path(data) / application;
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share" / application;
}

}  // namespace brisolt::files
