/*
 * Reads and replaces whole files, checks names, and finds the program's and the user's folders.
 * The path functions pass `AT_FDCWD` to their `_in` forms, which work relative to an open folder.
 * A replacement is written to a draft beside the target, flushed, and renamed over it, so readers
 * see either the old file or the new one. Drafts share a recognizable name, by which those left
 * over can be found and removed.
 */
#include "engine/base/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <random>
#include <vector>

#include "engine/base/descriptor.h"
#include "engine/base/utf8.h"

namespace brisolt::files {
namespace {

// Used both to name drafts and to find them; if it changes, drafts left under the old mark are no
// longer found.
constexpr auto draft_mark = ".draft-";

bool write_all(const Descriptor& file, std::string_view content) {
  while (!content.empty()) {
    // A write may take only part of the content, so the loop goes on with the rest, and it retries
    // after a signal.
    const ssize_t count = ::write(file.get(), content.data(), content.size());
    if (count < 0 && errno != EINTR) return false;
    if (count > 0) content.remove_prefix(count);
  }
  return true;
}

/// A new file beside `name`, readable by its owner only, and its name.
Descriptor new_draft(int folder, const std::string& name, std::string& draft) {
  constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  // One generator for each thread needs no lock. It only makes clashes rare; `O_EXCL` is what
  // guarantees a new file.
  thread_local std::minstd_rand dice(std::random_device{}());
  for (int tries = 0; tries < 100; ++tries) {
    draft = name + draft_mark;
    for (int letter = 0; letter < 6; ++letter) draft += letters[dice() % letters.size()];
    Descriptor file(::openat(folder, draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    // Only a name already taken is worth another try; any other error returns an empty descriptor.
    if (file || errno != EEXIST) return file;
  }
  return Descriptor();
}

}  // namespace

std::optional<std::string> read(const std::filesystem::path& path, std::size_t max_bytes) {
  return read_in(AT_FDCWD, path, max_bytes);
}

std::optional<std::string> read_in(int folder, const std::filesystem::path& name, std::size_t max_bytes) {
  // Opening a pipe would otherwise wait for its writer.
  const Descriptor file(::openat(folder, name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  struct stat status {};
  // Asking the open descriptor, not the path, ensures that the file checked is the one read.
  // Folders, pipes and devices are refused.
  if (!file || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  // Checked before the allocation below, so an oversized file costs no memory.
  if (std::cmp_greater(status.st_size, max_bytes)) return std::nullopt;

  std::string content(status.st_size, '\0');
  for (std::size_t done = 0; done < content.size();) {
    const ssize_t count = ::read(file.get(), content.data() + done, content.size() - done);
    // End of file before the expected size means that the file has shrunk meanwhile; a partial
    // content is never returned.
    if (count == 0 || (count < 0 && errno != EINTR)) return std::nullopt;
    if (count > 0) done += count;
  }
  return content;
}

bool replace(const std::filesystem::path& path, std::string_view content) {
  return replace_in(AT_FDCWD, path, content);
}

bool replace_in(int folder, const std::filesystem::path& name, std::string_view content) {
  std::string draft;
  // The draft must be in the target's folder, since a rename cannot cross file systems. As a new
  // file takes the old one's place, a symbolic link at `name` is itself replaced, not its target.
  const Descriptor file = new_draft(folder, name.string(), draft);
  if (!file) return false;

  // The content must be on the disk before the name is, or a power cut leaves an empty file.
  if (write_all(file, content) && ::fdatasync(file.get()) == 0 &&
      ::renameat(folder, draft.c_str(), folder, name.c_str()) == 0) {
    return true;
  }
  ::unlinkat(folder, draft.c_str(), 0);
  return false;
}

bool copy(const std::filesystem::path& from, const std::filesystem::path& to) {
  // The whole file passes through memory, so one above the default limit of `read` is not copied.
  const auto content = read(from);
  return content && replace(to, *content);
}

void remove_drafts(const std::filesystem::path& path) {
  // A bare file name has an empty parent, which could not be opened.
  const std::filesystem::path parent = path.has_parent_path() ? path.parent_path() : ".";
  const Descriptor folder(::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder) remove_drafts_in(folder.get(), path.filename().string());
}

// Must not run during a `replace` of the same file: it would remove the live draft, and the rename
// would fail.
void remove_drafts_in(int folder, std::string_view name) {
  const std::string prefix = std::string(name) + draft_mark;
  // The listing takes a descriptor of its own, and closes it.
  DIR* listing = ::fdopendir(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!listing) return;
  // Names are collected first, because removing entries while listing leaves it open what the
  // listing still returns.
  std::vector<std::string> drafts;
  while (const dirent* entry = ::readdir(listing)) {
    if (std::string_view(entry->d_name).starts_with(prefix)) drafts.emplace_back(entry->d_name);
  }
  ::closedir(listing);
  for (const std::string& draft : drafts) ::unlinkat(folder, draft.c_str(), 0);
}

bool is_plain_name(std::string_view name) {
  // The backslash is refused too, although Linux allows it within a name.
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == name.npos &&
         !utf8::has_control(name);
}

std::optional<std::filesystem::path> below(const std::filesystem::path& root, std::string_view name) {
  // Joining an absolute path would discard `root` altogether.
  if (name.starts_with('/')) return std::nullopt;
  const std::filesystem::path relative(name);
  const bool plain = std::ranges::all_of(relative, [](const auto& step) { return is_plain_name(step.native()); });
  // "a/b" passes; "a/../b" fails on its middle step, and "a/" on the empty step that ends it. An
  // empty name has no steps for the check to refuse, so it is tested separately.
  if (relative.empty() || !plain) return std::nullopt;
  return root / relative;
}

// Throws if the link cannot be read.
std::filesystem::path program_folder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

std::filesystem::path data_folder(std::string_view application) {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative, empty or unset value is passed over for the default below the home folder. The
  // folder is not created here.
  if (data && *data == '/') return std::filesystem::path(data) / application;
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share" / application;
}

}  // namespace brisolt::files
