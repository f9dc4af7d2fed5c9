#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "engine/base/workers.h"

namespace brisolt {

/// Writes and removes files on a thread of its own, so that the game's thread never waits for the disk.
///
/// What is asked of one file is done in the order asked, and a save that has not begun gives way to a newer save of
/// the same file, in its place. Each save replaces the file in one step, as `files::replace` does: a kill leaves the
/// old content or the new. The destructor does all that is still queued.
class FileWriter {
 public:
  /// Runs on the writer's thread, where the slow part of making the content belongs: encrypting, say.
  using Content = std::function<std::string()>;

  FileWriter();
  ~FileWriter();

  /// A failure is logged, and told by `take_news`.
  void save(const std::filesystem::path& file, Content content);
  void remove(const std::filesystem::path& file);

  /// Until all that was asked of the file is done.
  void wait(const std::filesystem::path& file);
  /// Until all that was asked is done.
  void wait();
  bool idle() const;

  /// Whether saves have begun to fail (true) or have come right again (false) since it was last asked. Saves fail while
  /// the latest save of any file failed: on a disk that is all but full, a small file may still fit while a larger one
  /// does not, and that is no save coming right. Nothing while nothing has changed.
  std::optional<bool> take_news();

 private:
  /// A save that has yet to begin.
  struct Waiting {
    Content content;
  };

  void run_save(const std::filesystem::path& file, const std::shared_ptr<Waiting>& waiting);

  std::mutex mutex_;
  std::condition_variable done_;
  /// The save of each file that has not begun, if it comes after all else that is asked of the file.
  std::map<std::filesystem::path, std::shared_ptr<Waiting>> replaceable_;
  /// How many jobs of each file are queued or running.
  std::map<std::filesystem::path, int> outstanding_;
  /// Files whose latest save failed.
  std::set<std::filesystem::path> failing_;
  bool told_failing_ = false;
  Workers worker_{1, Workers::AtEnd::finish};
};

}  // namespace brisolt
