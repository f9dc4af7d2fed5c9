/*
 * Keeps finished files under their keys and hands them out as hard links. A delivery makes the
 * file if needed, marks it as used and links it; pruning relies on that mark and on the link count
 * to tell what is still wanted.
 */
#include "art/runner/store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>

namespace brisolt::art {
namespace fs = std::filesystem;
namespace {

constexpr std::chrono::hours unused_lifetime{48};

/// Holds one key's lock, so that builds running side by side make each file only once between them.
class KeyLock {
 public:
  KeyLock(const fs::path& store, const std::string& key)
      : descriptor_(open((store / "locks" / key.substr(0, 3)).c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644)) {
    if (descriptor_ < 0) throw std::system_error(errno, std::generic_category(), "cannot lock " + store.string());
    flock(descriptor_, LOCK_EX);
  }
  KeyLock(const KeyLock&) = delete;
  KeyLock& operator=(const KeyLock&) = delete;
  // Closing the descriptor also releases the lock.
  ~KeyLock() { close(descriptor_); }

 private:
  int descriptor_;
};

}  // namespace

Store::Store(fs::path folder) : folder_(std::move(folder)) {
  fs::create_directories(folder_ / "files");
  fs::create_directories(folder_ / "locks");
}

bool Store::deliver(const std::string& key, const fs::path& destination, const std::function<Bytes()>& make) const {
  const fs::path entry = folder_ / "files" / key;
  const KeyLock lock(folder_, key);
  // Asked only once the lock is held, as another process may have made the file during the wait.
  const bool is_missing = !fs::exists(entry);
  if (is_missing) {
    const std::string draft = entry.string() + ".draft";
    write_file(draft, make());
    // Renaming puts the file in place in one step, so a half-written one never appears under its
    // key.
    fs::rename(draft, entry);
  }
  fs::last_write_time(entry, fs::file_time_type::clock::now());
  fs::create_directories(destination.parent_path());
  fs::remove(destination);
  std::error_code cannot_link;
  fs::create_hard_link(entry, destination, cannot_link);
  // Linking fails across file systems, for instance, and then a copy serves.
  if (cannot_link) fs::copy_file(entry, destination);
  return is_missing;
}

void Store::prune() const {
  const auto oldest = fs::file_time_type::clock::now() - unused_lifetime;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_ / "files")) {
    std::error_code already_gone;
    const auto is_unused = [&] {
      return entry.last_write_time(already_gone) < oldest && entry.hard_link_count(already_gone) == 1;
    };
    if (!is_unused()) continue;
    const KeyLock lock(folder_, entry.path().filename());
    // Checked again under the lock, because a delivery may have linked the entry since the first
    // look.
    if (is_unused()) fs::remove(entry, already_gone);
  }
}

}  // namespace brisolt::art
