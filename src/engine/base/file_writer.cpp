/*
 * Queues file jobs for a single worker and keeps their state in maps under one mutex. A save that
 * is still waiting takes over newer content instead of queueing again, so a burst of saves costs
 * one write. Each job updates the failures and counts when it is done, then wakes those who wait.
 */
#include "engine/base/file_writer.h"

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace brisolt {

FileWriter::FileWriter() = default;

// The jobs use this object's members, so they must end before it does.
FileWriter::~FileWriter() { worker_.wait(); }

void FileWriter::save(const std::filesystem::path& file, Content content) {
  const std::scoped_lock lock(mutex_);
  if (const auto waiting = replaceable_.find(file); waiting != replaceable_.end()) {
    waiting->second->content = std::move(content);
    return;
  }
  auto waiting = std::make_shared<Waiting>(Waiting{std::move(content)});
  replaceable_.emplace(file, waiting);
  ++outstanding_[file];
  // Posting under the lock keeps the queue in the same order as the maps.
  worker_.post([this, file, waiting = std::move(waiting)] { run_save(file, waiting); });
}

void FileWriter::run_save(const std::filesystem::path& file, const std::shared_ptr<Waiting>& waiting) {
  Content content;
  {
    const std::scoped_lock lock(mutex_);
    // A later save of the file now goes behind this one.
    if (const auto own = replaceable_.find(file); own != replaceable_.end() && own->second == waiting) {
      // After save, remove, save, the entry belongs to the later save and must stay, hence the
      // comparison of pointers.
      replaceable_.erase(own);
    }
    content = std::move(waiting->content);
  }
  // Making the content and writing it are slow, so the lock is not held and `save` need not wait
  // for them.
  const bool failed = !files::replace(file, content());
  if (failed) logging::error("Не удалось записать файл {}", file.string());
  const std::scoped_lock lock(mutex_);
  if (failed) {
    failing_.insert(file);
  } else {
    failing_.erase(file);
  }
  if (--outstanding_[file] == 0) outstanding_.erase(file);
  done_.notify_all();
}

void FileWriter::remove(const std::filesystem::path& file) {
  const std::scoped_lock lock(mutex_);
  // A later save must queue behind this removal, not slip into the job ahead of it. That earlier
  // job still runs, as it shares ownership of its content.
  replaceable_.erase(file);
  ++outstanding_[file];
  worker_.post([this, file] {
    std::error_code error;
    // A file that does not exist is no error.
    std::filesystem::remove(file, error);
    if (error) logging::error("Не удалось удалить файл {}: {}", file.string(), error.message());
    const std::scoped_lock lock(mutex_);
    if (!error) failing_.erase(file);  // Its last save no longer matters.
    if (--outstanding_[file] == 0) outstanding_.erase(file);
    done_.notify_all();
  });
}

void FileWriter::wait(const std::filesystem::path& file) {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [&] { return !outstanding_.contains(file); });
}

void FileWriter::wait() { worker_.wait(); }

bool FileWriter::idle() const { return worker_.idle(); }

std::optional<bool> FileWriter::take_news() {
  const std::scoped_lock lock(mutex_);
  const bool failing = !failing_.empty();
  // Only the state at the time of the call counts; a failure that has come right between two calls
  // is not told.
  if (failing == told_failing_) return {};
  told_failing_ = failing;
  return failing;
}

}  // namespace brisolt
