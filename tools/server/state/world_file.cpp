#include "server/state/world_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "server/state/world.h"

namespace brisolt::server {

/// What tells a file from another that has taken its name, and from itself cut short or grown. Outside the anonymous
/// namespace, since `WorldFile::Shared` holds one.
struct WorldFileMark {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;

  bool operator==(const WorldFileMark&) const = default;
};

namespace {

/// The files' names in the folder.
constexpr const char* world_entry = "world.json";
constexpr const char* journal_entry = "world.journal";

/// How often the files and the folder are looked at while nothing is written: a file taken away, replaced or cut is
/// written anew within that time, so that a kill meanwhile finds what was answered.
constexpr std::chrono::seconds look_interval{1};

template <typename T>
concept NotesChanges = requires(T& value) {
  value.take_copies();
};

bool is_whole(const World& world) {
  const auto has_owner = [&](const auto& entry) { return world.players.contains(entry.second.owner); };
  return world.last_id > 0 && std::ranges::all_of(world.armies, has_owner);
}

/// The parts of a line of the journal: each field that may have changed, as its copied changes, which leave out what
/// the journal has already, or, for a field that notes nothing, whole.
struct ChangeTaker {
  std::map<std::string, std::string, std::less<>>& plain;
  std::vector<WorldFile::Part>& parts;

  template <typename T>
  void operator()(std::string_view name, T& value) {
    const std::string key = json_string(name) + ":";
    if constexpr (std::same_as<T, JournalMark>) {
      return;
    } else if constexpr (NotesChanges<T>) {
      auto changes = std::make_shared<typename T::Changes>(value.take_copies());
      if (changes->empty()) return;
      // The table compares with what the journal has of it, which the records leave in their order; it is the
      // world's own, which lives as long as this file is written.
      parts.push_back({.prepare = [changes] { changes->prepare(); },
                       .write =
                           [key, changes, table = &value](std::string& line) {
                             const std::string text = table->journal(*changes);
                             if (text.empty()) return false;
                             line.append(key).append(text);
                             return true;
                           }});
    } else {
      std::string now = to_json(value);
      std::string& last = plain[std::string(name)];
      if (now == last) return;
      last = now;
      parts.push_back({.write = [key, now = std::move(now)](std::string& line) {
        line.append(key).append(now);
        return true;
      }});
    }
  }
};

struct ChangeReader {
  const Json& line;
  bool usable = true;

  template <typename T>
  void operator()(std::string_view name, T& value) {
    const Json part = line[name];
    if (!part || std::same_as<T, JournalMark>) return;
    const ReadingStep step(name);
    if constexpr (NotesChanges<T>) {
      usable = value.apply(part) && usable;
    } else if (!read(part, value)) {
      step.unreadable(part);
      usable = false;
    }
  }
};

/// The number of a line of the journal, or nothing when it is unusable.
std::optional<std::uint64_t> number_of(const Json& line) {
  return line.is_object() ? read_as<std::uint64_t>(line["record"]) : std::nullopt;
}

bool apply(World& world, const Json& line) {
  ChangeReader reader{line};
  world.fields(reader);
  return reader.usable;
}

bool write_all(int file, std::string_view text) {
  while (!text.empty()) {
    const ssize_t count = ::write(file, text.data(), text.size());
    if (count < 0 && errno != EINTR) return false;
    if (count > 0) text.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

/// The whole lines of the journal whose records come after `record`.
std::string lines_after(std::string_view journal, std::uint64_t record) {
  constexpr std::string_view head = "{\"record\":";
  std::string kept;
  for (std::size_t end = journal.find('\n'); end != std::string_view::npos; end = journal.find('\n')) {
    const std::string_view line = journal.substr(0, end + 1);
    journal.remove_prefix(end + 1);
    std::uint64_t number = 0;
    const char* digits = line.data() + std::min(head.size(), line.size());
    if (line.starts_with(head) && std::from_chars(digits, line.data() + line.size(), number).ec == std::errc() &&
        number > record) {
      kept += line;
    }
  }
  return kept;
}

/// For reading too, so that a journal whose name has been taken away can be written anew from it. It has just been
/// written under that name.
Descriptor open_journal(int folder) {
  return Descriptor(::openat(folder, journal_entry, O_RDWR | O_APPEND | O_CLOEXEC));
}

/// The first `size` bytes of an open file.
std::optional<std::string> read_back(int file, std::size_t size) {
  std::string text(size, '\0');
  for (std::size_t done = 0; done < size;) {
    const ssize_t count = ::pread(file, text.data() + done, size - done, static_cast<off_t>(done));
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return std::nullopt;
    done += static_cast<std::size_t>(count);
  }
  return text;
}

WorldFileMark mark_of(const struct stat& status) { return {status.st_dev, status.st_ino, status.st_size}; }

/// Of the file of that name in the folder; nothing when there is none.
std::optional<WorldFileMark> named(int folder, const char* name) {
  struct stat status {};
  return ::fstatat(folder, name, &status, 0) == 0 ? std::optional(mark_of(status)) : std::nullopt;
}

/// How a new world begins the journal: as the record before the first change, so that whatever a world file holds
/// passes over it.
constexpr std::string_view world_head = "{\"record\":0,\"world\":";

std::string world_line(std::string_view world) { return std::string(world_head).append(world).append("}\n"); }

/// The journal's first line when it holds the world as it was made, else nothing.
std::string_view first_world_line(std::string_view journal) {
  const auto end = journal.find('\n');
  return journal.starts_with(world_head) && end != std::string_view::npos ? journal.substr(0, end + 1)
                                                                          : std::string_view();
}

/// What the last call that failed says, for the log.
std::string reason(int error) { return std::strerror(error); }

std::runtime_error cannot_write(const std::filesystem::path& path) {
  return std::runtime_error(
      fmt::format("cannot write {} ({}): the world cannot be kept in that folder", path.string(), reason(errno)));
}

/// A file larger than the machine's memory cannot be read whole here.
std::uintmax_t memory_size() {
  const long pages = ::sysconf(_SC_PHYS_PAGES), page = ::sysconf(_SC_PAGESIZE);
  if (pages <= 0 || page <= 0) return std::numeric_limits<std::uintmax_t>::max();
  return static_cast<std::uintmax_t>(pages) * static_cast<std::uintmax_t>(page);
}

std::runtime_error too_large(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  return std::runtime_error(fmt::format(
      "{} is too large to read on this machine ({} MiB, with {} MiB of memory); it is left as it is, and a start where "
      "there is more memory keeps all that it holds",
      path.string(), error ? 0 : size >> 20, memory_size() >> 20));
}

/// The whole of a file in the folder, `shown` as its name in a message, at any size that the machine can hold.
std::string read_whole(int folder, const char* name, const std::filesystem::path& shown) {
  struct stat status {};
  if (::fstatat(folder, name, &status, 0) == 0 && static_cast<std::uintmax_t>(status.st_size) > memory_size()) {
    throw too_large(shown);
  }
  try {
    if (auto text = files::read_in(folder, name, std::numeric_limits<std::size_t>::max())) return std::move(*text);
  } catch (const std::bad_alloc&) {
    throw too_large(shown);
  } catch (const std::length_error&) {
    throw too_large(shown);
  }
  throw std::runtime_error(fmt::format("cannot read {}", shown.string()));
}

}  // namespace

struct WorldFile::Shared {
  std::mutex mutex;
  std::condition_variable flusher_wakes, copier_wakes, flushed;
  bool stopping = false;

  // Between the recording threads and the flusher.
  std::map<std::uint64_t, std::vector<WorldFile::Part>> waiting;  ///< Recorded, not yet written, by number.
  std::uint64_t recorded = 0;                                     ///< The number of the last record taken.
  std::uint64_t durable = 0;                                      ///< Of the last one on the disk.
  std::optional<std::string> failure;                             ///< Once a write has failed: nothing more is.
  std::atomic<bool> failed = false;  ///< Whether `failure` is set, for those that ask before each request.
  std::multimap<std::uint64_t, std::function<void(bool)>> callers;  ///< By the record that they wait for.

  // Between the flusher and the copier.
  std::deque<std::pair<std::uint64_t, std::string>> to_copy;
  std::uint64_t folded = 0;  ///< The last record that the world file holds.

  // The flusher's own.
  Descriptor journal;
  std::size_t journal_size = 0;  ///< Its whole lines, all of them kept.
  std::uint64_t cut = 0;         ///< The records up to it have gone from the journal.
  std::uint64_t fold_tried = 0;  ///< The last fold that the journal has been cut for, or that a cut failed for.

  // The flusher asks the copier to write the world at once, with all the records up to this one, when the journal
  // has been cut short or changed in place; the copier answers whether it could, and why not.
  std::optional<std::uint64_t> fold_asked;
  std::optional<int> fold_refused;

  // The copier's own.
  bool copying = false;  ///< Shared.
  World copy;
  std::uint64_t copied = 0;  ///< The last record that the copy holds.
  std::size_t grown = 0;     ///< What the journal has gained since the world was last written.
  std::size_t world_size = 0;
  std::optional<WorldFileMark> world_mark;  ///< Of the world file as it was last written.
  bool copy_failing = false;  ///< Since the last write of the world file that failed, which the log has told once.
  bool copy_broken = false;   ///< Since a line did not apply to the copy, which then no longer gives the world.
};

WorldFile::WorldFile(const std::filesystem::path& folder, std::size_t least_to_fold)
    : folder_path_(folder),
      path_(folder / world_entry),
      journal_path_(folder / journal_entry),
      least_to_fold_(least_to_fold),
      shared_(std::make_unique<Shared>()) {
  std::filesystem::create_directories(folder);
  folder_ = Descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder_) throw std::runtime_error(fmt::format("cannot open {} ({})", folder.string(), reason(errno)));
}

WorldFile::~WorldFile() {
  {
    const std::lock_guard lock(shared_->mutex);
    shared_->stopping = true;
  }
  shared_->flusher_wakes.notify_all();
  shared_->copier_wakes.notify_all();
  if (flusher_.joinable()) flusher_.join();
  if (copier_.joinable()) copier_.join();
}

bool WorldFile::hold() {
  if (::flock(folder_.get(), LOCK_EX | LOCK_NB) == 0) return true;
  if (errno != EWOULDBLOCK) throw std::runtime_error(fmt::format("cannot lock {}", folder_path_.string()));
  return false;
}

bool WorldFile::has(const char* name) const {
  if (named(folder_.get(), name)) return true;
  if (errno == ENOENT) return false;
  throw std::runtime_error(fmt::format("cannot read {} ({})", (folder_path_ / name).string(), reason(errno)));
}

std::optional<World> WorldFile::load() {
  const std::string world_name = path_.string(), journal_name = journal_path_.string();
  journal_good_ = 0;
  last_record_ = 0;
  const bool has_world = has(world_entry), has_journal = has(journal_entry);
  const std::string journal = has_journal ? read_whole(folder_.get(), journal_entry, journal_path_) : std::string();
  const bool has_lines = journal.find('\n') != std::string::npos;
  const bool begins_world = !first_world_line(journal).empty();

  // What a way out that leaves the journal behind loses.
  const std::string without_journal =
      has_world ? fmt::format("move it away to keep {} alone, which loses all that the journal adds to it", world_name)
                : "move it away to begin a new world, which loses all of it";
  // A field that the file holds with a value of the wrong kind is damage, not an older version's absent field.
  const auto where = [](const StrictReading& reading) {
    return reading.fault() ? fmt::format(" (its {} holds a value of the wrong kind)", *reading.fault()) : "";
  };
  const auto damaged_journal = [&](std::size_t line, std::size_t good_bytes, std::string_view fault) {
    if (line <= 1) {
      return std::runtime_error(
          fmt::format("{} is damaged at its first line{}; {}", journal_name, fault, without_journal));
    }
    return std::runtime_error(fmt::format(
        "{} is damaged at line {}{}, and the {} whole lines before it are good: cut it to its first {} bytes to keep "
        "what they hold and lose the rest, or {}",
        journal_name, line, fault, line - 1, good_bytes, without_journal));
  };

  std::optional<World> world;
  if (has_world) {
    Json whole;
    const StrictReading reading;
    try {
      whole = Json::parse(read_whole(folder_.get(), world_entry, path_), Json::file_depth);
      world = read_as<World>(whole);
    } catch (const std::bad_alloc&) {
      throw too_large(path_);
    }
    if (!world || !is_whole(*world) || reading.fault()) {
      const std::string damaged = fmt::format("{} is damaged{}", world_name, where(reading));
      if (begins_world) {
        throw std::runtime_error(fmt::format("{}; move it away, and the world is read from {}, which holds all of it",
                                             damaged, journal_name));
      }
      if (has_lines) {
        throw std::runtime_error(fmt::format(
            "{}; to begin a new world, which loses every account in it and all that {} adds, move both away", damaged,
            journal_name));
      }
      throw std::runtime_error(
          fmt::format("{}; move it away to begin a new world, which loses every account in it", damaged));
    }
    // Every server that writes the journal's mark leaves a journal beside the world file, empty after a clean stop;
    // the world file of an older version, without the mark, stood alone.
    if (!has_journal && whole["journaled"]) {
      throw std::runtime_error(fmt::format(
          "{} is missing beside {}, so the changes made since that was written are not there: put the journal back to "
          "keep them, or make it an empty file to keep {} alone, which loses them",
          journal_name, world_name, world_name));
    }
    // The journal goes on from the world file's last record, also when it is empty, as a clean stop or a fold that
    // took every line leaves it: a line numbered that or less would be passed over at the next start.
    last_record_ = world->journaled.record;
  } else if (has_lines && !begins_world) {
    throw std::runtime_error(fmt::format(
        "{} holds changes to {}, which is not there: put that file back to keep them, or move the journal away too to "
        "begin a new world, which loses them",
        journal_name, world_name));
  }

  // A line without its end is one that a kill cut short, and nothing was answered for it. What the world file holds
  // already, as a fold or a save left it just before a kill, is passed over. Without the world file, the journal's
  // first line is the world as it was made.
  std::size_t line_number = 0;
  for (std::size_t end = journal.find('\n'); end != std::string::npos; end = journal.find('\n', journal_good_)) {
    ++line_number;
    const Json line =
        Json::parse(std::string_view(journal).substr(journal_good_, end - journal_good_), Json::file_depth);
    const auto number = number_of(line);
    const StrictReading reading;
    bool usable = number.has_value();
    if (usable && !world) {
      world = read_as<World>(line["world"]);
      usable = world.has_value();
    } else if (usable && *number > world->journaled.record) {
      usable = apply(*world, line);
    }
    if (!usable || reading.fault()) throw damaged_journal(line_number, journal_good_, where(reading));
    last_record_ = std::max(last_record_, *number);
    journal_good_ = end + 1;
  }
  if (world && !is_whole(*world)) {
    throw std::runtime_error(fmt::format("{} does not make a whole world; {}", journal_name, without_journal));
  }
  loaded_ = world.has_value();
  files::remove_drafts_in(folder_.get(), world_entry);
  files::remove_drafts_in(folder_.get(), journal_entry);
  return world;
}

void WorldFile::open(World& world) {
  Shared& shared = *shared_;
  shared.recorded = shared.durable = shared.folded = shared.fold_tried = shared.cut = last_record_;
  world.journaled.record = last_record_;
  const std::string text = to_json(world);
  // What the journal added to the world read goes into the world file before the journal begins anew, empty. A new
  // world begins the journal, which holds it until the first fold, before it is the world file, so that no moment
  // leaves a world file without its journal. A folder that cannot take them keeps nothing, so the start stops.
  const std::string journal = loaded_ ? std::string() : world_line(text);
  if (loaded_ && journal_good_ > 0 && !write_file(world_entry, text)) throw cannot_write(path_);
  if (!write_file(journal_entry, journal)) throw cannot_write(journal_path_);
  if (!loaded_ && !write_file(world_entry, text)) throw cannot_write(path_);
  shared.journal = open_journal(folder_.get());
  if (!shared.journal) throw cannot_write(journal_path_);
  shared.journal_size = journal.size();
  shared.world_size = text.size();
  shared.world_mark = named(folder_.get(), world_entry);
  shared.copied = last_record_;

  // What the world file holds now is no change; the tables write an entry that was handed out before whole, the first
  // time it changes.
  std::vector<Part> ignored;
  ChangeTaker forget{plain_, ignored};
  world.fields(forget);
  shared.copy = world;
  flusher_ = std::thread([this] { flush_journal(); });
  copier_ = std::thread([this] { keep_copy(); });
}

WorldFile::Changes WorldFile::take(World& world) {
  Changes changes;
  ChangeTaker taker{plain_, changes.parts};
  world.fields(taker);
  const std::lock_guard lock(shared_->mutex);
  changes.number = changes.parts.empty() ? shared_->recorded : ++shared_->recorded;
  return changes;
}

std::uint64_t WorldFile::record(Changes changes) {
  if (changes.parts.empty()) return changes.number;
  for (const Part& part : changes.parts) {
    if (part.prepare) part.prepare();
  }
  const std::lock_guard lock(shared_->mutex);
  if (shared_->failure) return changes.number;
  shared_->waiting.emplace(changes.number, std::move(changes.parts));
  shared_->flusher_wakes.notify_one();
  return changes.number;
}

bool WorldFile::wait_for(std::uint64_t record) {
  std::unique_lock lock(shared_->mutex);
  shared_->flushed.wait(lock, [&] { return shared_->durable >= record || shared_->failure; });
  return shared_->durable >= record;
}

void WorldFile::when_kept(std::uint64_t record, std::function<void(bool kept)> then) {
  bool kept = false;
  {
    const std::lock_guard lock(shared_->mutex);
    if (shared_->durable < record && !shared_->failure) {
      shared_->callers.emplace(record, std::move(then));
      return;
    }
    kept = shared_->durable >= record;
  }
  then(kept);
}

void WorldFile::settle() {
  Shared& shared = *shared_;
  std::unique_lock lock(shared.mutex);
  shared.flushed.wait(lock, [&] {
    return shared.failure || (shared.durable == shared.recorded && shared.to_copy.empty() && !shared.copying &&
                              shared.fold_tried >= shared.folded);
  });
}

std::optional<std::string> WorldFile::failure() const {
  if (!shared_->failed.load(std::memory_order_acquire)) return std::nullopt;
  const std::lock_guard lock(shared_->mutex);
  return shared_->failure;
}

void WorldFile::save(World& world) {
  world.journaled.record = record(world);
  const bool kept = wait_for(world.journaled.record);
  {
    const std::lock_guard lock(shared_->mutex);
    shared_->stopping = true;
  }
  shared_->flusher_wakes.notify_all();
  shared_->copier_wakes.notify_all();
  flusher_.join();
  copier_.join();
  // Once the server has stopped on a failure, nothing more is written: that line has told what the disk holds.
  if (!kept || shared_->failure) return;
  // Where the folder has gone, the world is kept there, and the log says so.
  const auto gone = folder_gone();
  if (gone) logging::error("server: {}", *gone);
  // The journal is only emptied once the world file holds all that it held.
  if (write_file(world_entry, to_json(world)) && write_file(journal_entry, "")) return;
  if (!gone) logging::error("server: cannot write {}", path_.string());
}

void WorldFile::flush_journal() {
  Shared& shared = *shared_;
  auto next_look = std::chrono::steady_clock::now() + look_interval;
  std::unique_lock lock(shared.mutex);
  while (true) {
    // The records are written in the order of their numbers; one that is still being put together holds up those
    // after it.
    const auto next_is_ready = [&] {
      return !shared.waiting.empty() && shared.waiting.begin()->first == shared.durable + 1;
    };
    const auto has_work = [&] { return next_is_ready() || shared.folded > shared.fold_tried; };
    shared.flusher_wakes.wait_until(lock, next_look,
                                    [&] { return has_work() || (shared.stopping && shared.waiting.empty()); });
    if (!has_work() && shared.stopping && shared.waiting.empty()) return;
    // With nothing to write, the files are looked at once the time has come.
    if (!has_work() && std::chrono::steady_clock::now() < next_look) continue;
    std::vector<std::vector<Part>> records;
    std::uint64_t last = shared.durable;
    for (auto next = shared.waiting.begin(); next != shared.waiting.end() && next->first == last + 1;) {
      records.push_back(std::move(next->second));
      next = shared.waiting.erase(next);
      ++last;
    }
    const std::uint64_t folded = shared.folded;
    lock.unlock();

    // A record in which nothing changed that the journal does not have writes no line.
    std::vector<std::pair<std::uint64_t, std::string>> lines;
    std::string text;
    for (std::uint64_t number = last - records.size() + 1; auto& parts : records) {
      std::string line = fmt::format("{{\"record\":{}", number++);
      const std::size_t head = line.size();
      for (const Part& part : parts) {
        line += ',';
        if (!part.write(line)) line.pop_back();
      }
      if (line.size() == head) continue;
      line += "}\n";
      text += line;
      lines.emplace_back(number - 1, std::move(line));
    }

    // The world file holds the records up to `folded` now: the journal keeps only those after them. A cut that fails
    // loses nothing, since the journal that stays holds them all, and the next fold tries again.
    if (folded > shared.cut) {
      if (write_anew(folded)) {
        shared.cut = folded;
      } else {
        logging::warning("server: cannot cut {} ({}); it goes on growing", journal_path_.string(), reason(errno));
      }
    }
    // Nothing is written into a folder that its path no longer names: a line that went in just before its move is
    // kept there, and the next look stops the server.
    std::optional<std::string> failure = folder_gone();
    if (!failure) failure = text.empty() ? look("") : append(text);
    next_look = std::chrono::steady_clock::now() + look_interval;

    lock.lock();
    shared.fold_tried = std::max(shared.fold_tried, folded);
    if (!failure) shared.durable = last;
    std::vector<std::pair<std::uint64_t, std::function<void(bool)>>> due;
    while (!shared.callers.empty() && (failure || shared.callers.begin()->first <= last)) {
      due.emplace_back(std::move(*shared.callers.begin()));
      shared.callers.erase(shared.callers.begin());
    }
    if (failure) {
      shared.failure = failure;
      shared.failed.store(true, std::memory_order_release);
      shared.waiting.clear();
    } else {
      for (auto& line : lines) shared.to_copy.push_back(std::move(line));
      if (!lines.empty()) shared.copier_wakes.notify_one();
    }
    shared.flushed.notify_all();
    const std::uint64_t durable = shared.durable;
    lock.unlock();
    for (const auto& [record, then] : due) then(record <= durable);
    if (failure) return;
    lock.lock();
  }
}

std::optional<std::string> WorldFile::append(std::string_view lines) {
  Shared& shared = *shared_;
  const std::string journal_name = journal_path_.string();
  if (!write_all(shared.journal.get(), lines) || ::fdatasync(shared.journal.get()) != 0) {
    // What part of the lines stands in the journal goes again, so that the disk holds no change that is answered as
    // not made, then or after a restart.
    const std::string why = reason(errno);
    if (::ftruncate(shared.journal.get(), static_cast<off_t>(shared.journal_size)) != 0 ||
        ::fdatasync(shared.journal.get()) != 0) {
      return fmt::format(
          "cannot write {} ({}), nor cut it back to its first {} bytes, which hold all that was answered as saved: cut "
          "it so before the next start, or it keeps changes that were answered as not made",
          journal_name, why, shared.journal_size);
    }
    return fmt::format("cannot write {} ({}); the disk holds all that was answered as saved, and nothing else",
                       journal_name, why);
  }
  shared.journal_size += lines.size();
  return look(lines);
}

std::optional<std::string> WorldFile::look(std::string_view written) {
  Shared& shared = *shared_;
  struct stat open_file {};
  if (::fstat(shared.journal.get(), &open_file) != 0) return std::nullopt;
  const WorldFileMark kept = mark_of(open_file);
  const bool whole = std::cmp_equal(kept.size, shared.journal_size);
  if (whole && named(folder_.get(), journal_entry) == kept) return std::nullopt;
  // Removed or replaced, the open file alone holds the lines, and a restart would not find them. Cut short or changed
  // in place, not even that file holds them, and the world is written whole from the copy, which holds all that was
  // kept before `written`.
  const char* what = whole ? "removed or replaced" : "cut short or changed";
  if (!(whole ? write_anew(shared.cut) : write_anew_from_copy(written))) {
    // As when the whole folder has gone.
    const std::string why = reason(errno);
    return folder_gone().value_or(
        fmt::format("{} was {} while the server ran, and cannot be written anew ({}); what it held since {} was "
                    "written is lost",
                    journal_path_.string(), what, why, path_.string()));
  }
  logging::warning("server: {} was {} while the server ran, and has been written anew with all that it held",
                   journal_path_.string(), what);
  return std::nullopt;
}

std::optional<std::string> WorldFile::folder_gone() const {
  struct stat held {};
  struct stat named_now {};
  if (::fstat(folder_.get(), &held) != 0) return std::nullopt;
  if (::stat(folder_path_.c_str(), &named_now) == 0) {
    if (named_now.st_dev == held.st_dev && named_now.st_ino == held.st_ino) return std::nullopt;
  } else if (errno != ENOENT && errno != ENOTDIR) {
    return std::nullopt;
  }
  std::error_code unknown;
  const std::string now = std::filesystem::read_symlink(fmt::format("/proc/self/fd/{}", folder_.get()), unknown);
  if (held.st_nlink == 0 || now.ends_with(" (deleted)")) {
    return fmt::format("{} was removed while the server ran, and the world with it: nothing more can be kept",
                       folder_path_.string());
  }
  return fmt::format(
      "{} was moved {} while the server ran, and keeps the world there with all that was answered as saved: move it "
      "back, or start the server on it, to go on",
      folder_path_.string(), unknown ? std::string("away") : "to " + now);
}

bool WorldFile::write_file(const char* name, std::string_view text) {
  return files::replace_in(folder_.get(), name, text) && ::fsync(folder_.get()) == 0;
}

bool WorldFile::write_anew_from_copy(std::string_view written) {
  Shared& shared = *shared_;
  std::uint64_t folded = 0;
  {
    std::unique_lock lock(shared.mutex);
    shared.fold_asked = folded = shared.durable;
    shared.copier_wakes.notify_one();
    shared.flushed.wait(lock, [&] { return !shared.fold_asked; });
    if (shared.fold_refused) {
      errno = *shared.fold_refused;
      return false;
    }
  }
  if (!write_file(journal_entry, written)) return false;
  Descriptor fresh = open_journal(folder_.get());
  if (!fresh) return false;
  shared.journal = std::move(fresh);
  shared.journal_size = written.size();
  shared.cut = folded;
  return true;
}

bool WorldFile::write_anew(std::uint64_t record) {
  Shared& shared = *shared_;
  const auto journal = read_back(shared.journal.get(), shared.journal_size);
  if (!journal) return false;
  // While nothing has been folded, the world as it was made stays in front.
  const std::string text =
      std::string(record == 0 ? first_world_line(*journal) : std::string_view()) + lines_after(*journal, record);
  if (!write_file(journal_entry, text)) return false;
  Descriptor fresh = open_journal(folder_.get());
  if (!fresh) return false;
  shared.journal = std::move(fresh);
  shared.journal_size = text.size();
  return true;
}

void WorldFile::keep_copy() {
  Shared& shared = *shared_;
  auto next_look = std::chrono::steady_clock::now() + look_interval;
  std::unique_lock lock(shared.mutex);
  while (true) {
    shared.copier_wakes.wait_until(lock, next_look,
                                   [&] { return !shared.to_copy.empty() || shared.stopping || shared.fold_asked; });
    // A fold that the flusher waits for is written first.
    if (shared.stopping && !shared.fold_asked) return;
    auto lines = std::exchange(shared.to_copy, {});
    const bool asked = shared.fold_asked.has_value();
    shared.copying = true;
    lock.unlock();

    // A line that does not read or apply leaves the copy short of what the journal holds: writing it as the world
    // would lose that line for good, where a start refuses it and keeps it, so nothing is folded from then on.
    for (const auto& [record, line] : lines) {
      if (shared.copy_broken) break;
      const Json change = Json::parse(line, Json::file_depth);
      if (!number_of(change) || !apply(shared.copy, change)) {
        logging::error(
            "server: the journal's record {} does not apply to the world as {} has it; the journal keeps "
            "it and all that follows, and is no longer folded",
            record, path_.string());
        shared.copy_broken = true;
      }
      shared.grown += line.size();
      shared.copied = record;
    }
    // A world file taken away, replaced or cut is written anew from the copy, at once.
    bool lost = false;
    if (std::chrono::steady_clock::now() >= next_look) {
      lost = named(folder_.get(), world_entry) != shared.world_mark;
      next_look = std::chrono::steady_clock::now() + look_interval;
    }
    std::optional<std::uint64_t> folded;
    int refused = 0;
    // A copy that a line did not apply to is never written: the journal keeps that line, and a start refuses it.
    if (!shared.copy_broken && (asked || lost || shared.grown >= std::max(least_to_fold_, shared.world_size))) {
      shared.copy.journaled.record = shared.copied;
      const std::string text = to_json(shared.copy);
      if (write_file(world_entry, text)) {
        shared.world_size = text.size();
        shared.world_mark = named(folder_.get(), world_entry);
        shared.grown = 0;
        folded = shared.copied;
        shared.copy_failing = false;
        if (lost) {
          logging::warning(
              "server: {} was removed, replaced or cut short while the server ran, and has been written "
              "anew with all that it held",
              path_.string());
        }
      } else {
        refused = errno;
        if (!std::exchange(shared.copy_failing, true)) {
          logging::error("server: cannot write {} ({}); the journal goes on holding the changes", path_.string(),
                         reason(refused));
        }
      }
    }

    lock.lock();
    shared.copying = false;
    if (asked) {
      shared.fold_asked.reset();
      shared.fold_refused = folded ? std::nullopt : std::optional(refused);
    }
    if (folded && *folded > shared.folded) {
      shared.folded = *folded;
      shared.flusher_wakes.notify_one();
    }
    shared.flushed.notify_all();
  }
}

}  // namespace brisolt::server
