#include "server/state/world_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "server/state/world.h"

namespace brisolt::server {
namespace {

template <typename T>
concept NotesChanges = requires(T& value) {
  value.take_copies();
};

bool is_whole(const World& world) {
  const auto has_owner = [&](const auto& entry) { return world.players.contains(entry.second.owner); };
  return world.last_id > 0 && std::ranges::all_of(world.armies, has_owner);
}

/// The parts of a line of the journal: each field that has changed, as its copied changes or, for a field that notes
/// nothing, whole.
struct ChangeTaker {
  std::map<std::string, std::string, std::less<>>& plain;
  std::vector<std::function<void(std::string&)>>& parts;

  template <typename T>
  void operator()(std::string_view name, T& value) {
    const std::string key = json_string(name) + ":";
    if constexpr (std::same_as<T, JournalMark>) {
      return;
    } else if constexpr (NotesChanges<T>) {
      auto changes = std::make_shared<typename T::Changes>(value.take_copies());
      if (changes->empty()) return;
      parts.emplace_back([key, changes](std::string& line) { line.append(key).append(changes->to_json()); });
    } else {
      std::string now = to_json(value);
      std::string& last = plain[std::string(name)];
      if (now == last) return;
      last = now;
      parts.emplace_back([key, now = std::move(now)](std::string& line) { line.append(key).append(now); });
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
    if constexpr (NotesChanges<T>) {
      usable = value.apply(part) && usable;
    } else {
      usable = read(part, value) && usable;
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

/// So that a new name in it outlives a power cut.
void sync_folder(const std::filesystem::path& folder) {
  const Descriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (handle) ::fsync(handle.get());
}

/// The whole lines of the journal whose records come after `record` and before `until`.
std::string lines_after(std::string_view journal, std::uint64_t record,
                        std::uint64_t until = std::numeric_limits<std::uint64_t>::max()) {
  constexpr std::string_view head = "{\"record\":";
  std::string kept;
  for (std::size_t end = journal.find('\n'); end != std::string_view::npos; end = journal.find('\n')) {
    const std::string_view line = journal.substr(0, end + 1);
    journal.remove_prefix(end + 1);
    std::uint64_t number = 0;
    const char* digits = line.data() + std::min(head.size(), line.size());
    if (line.starts_with(head) && std::from_chars(digits, line.data() + line.size(), number).ec == std::errc() &&
        number > record && number < until) {
      kept += line;
    }
  }
  return kept;
}

Descriptor open_journal(const std::filesystem::path& path) {
  return Descriptor(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600));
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

}  // namespace

struct WorldFile::Shared {
  std::mutex mutex;
  std::condition_variable flusher_wakes, copier_wakes, flushed;
  bool stopping = false;

  // Between the recording threads and the flusher.
  std::map<std::uint64_t, std::string> waiting;  ///< Recorded, not yet written, by number.
  std::uint64_t recorded = 0;                    ///< The number of the last record taken.
  std::uint64_t tried = 0;    ///< Of the last one that a write has been tried for; those after `durable` failed.
  std::uint64_t durable = 0;  ///< Of the last one on the disk.
  std::multimap<std::uint64_t, std::function<void(bool)>> callers;  ///< By the record that they wait for.

  // Between the flusher and the copier.
  std::deque<std::pair<std::uint64_t, std::string>> to_copy;
  std::uint64_t folded = 0;  ///< The last record that the world file holds.

  // The flusher's own.
  Descriptor journal;
  std::uint64_t cut = 0;         ///< The records up to it have gone from the journal.
  std::uint64_t fold_tried = 0;  ///< The last fold that the journal has been cut for, or that a cut failed for.
  bool must_rewrite = false;
  bool failing = false;  ///< Since the last write that failed, which the log has told once.
  /// The lines since a write that failed, from the record `unwritten_from` on, which the next rewrite puts in.
  std::string unwritten;
  std::uint64_t unwritten_from = 0;

  // The copier's own.
  bool copying = false;  ///< Shared.
  World copy;
  std::size_t grown = 0;  ///< What the journal has gained since the world was last written.
  std::size_t world_size = 0;
  bool copy_failing = false;  ///< As `failing`, for the world file.
};

WorldFile::WorldFile(const std::filesystem::path& folder, std::size_t least_to_fold)
    : path_(folder / "world.json"),
      journal_path_(folder / "world.journal"),
      least_to_fold_(least_to_fold),
      shared_(std::make_unique<Shared>()) {
  std::filesystem::create_directories(folder);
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

std::optional<World> WorldFile::load() {
  const std::string world_name = path_.string(), journal_name = journal_path_.string();
  journal_good_ = 0;
  last_record_ = 0;
  const bool has_world = std::filesystem::exists(path_);
  const auto journal = std::filesystem::exists(journal_path_) ? files::read(journal_path_) : std::string();
  if (!journal) throw std::runtime_error(fmt::format("cannot read {}", journal_name));
  const bool has_lines = journal->find('\n') != std::string::npos;
  const bool begins_world = !first_world_line(*journal).empty();

  // What a way out that leaves the journal behind loses.
  const std::string without_journal =
      has_world ? fmt::format("move it away to keep {} alone, which loses all that the journal adds to it", world_name)
                : "move it away to begin a new world, which loses all of it";
  const auto damaged_journal = [&](std::size_t line, std::size_t good_bytes) {
    if (line <= 1) {
      return std::runtime_error(fmt::format("{} is damaged at its first line; {}", journal_name, without_journal));
    }
    return std::runtime_error(fmt::format(
        "{} is damaged at line {}, and the {} whole lines before it are good: cut it to its first {} bytes to keep "
        "what they hold and lose the rest, or {}",
        journal_name, line, line - 1, good_bytes, without_journal));
  };

  std::optional<World> world;
  if (has_world) {
    world = read_as<World>(Json::parse(files::read(path_).value_or(""), Json::file_depth));
    if (!world || !is_whole(*world)) {
      if (begins_world) {
        throw std::runtime_error(
            fmt::format("{} is damaged; move it away, and the world is read from {}, which holds all of it", world_name,
                        journal_name));
      }
      if (has_lines) {
        throw std::runtime_error(fmt::format(
            "{} is damaged; to begin a new world, which loses every account in it and all that {} adds, move both "
            "away",
            world_name, journal_name));
      }
      throw std::runtime_error(
          fmt::format("{} is damaged; move it away to begin a new world, which loses every account in it", world_name));
    }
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
  for (std::size_t end = journal->find('\n'); end != std::string::npos; end = journal->find('\n', journal_good_)) {
    ++line_number;
    const Json line =
        Json::parse(std::string_view(*journal).substr(journal_good_, end - journal_good_), Json::file_depth);
    const auto number = number_of(line);
    bool usable = number.has_value();
    if (usable && !world) {
      world = read_as<World>(line["world"]);
      usable = world.has_value();
    } else if (usable && *number > world->journaled.record) {
      usable = apply(*world, line);
    }
    if (!usable) throw damaged_journal(line_number, journal_good_);
    last_record_ = std::max(last_record_, *number);
    journal_good_ = end + 1;
  }
  if (world && !is_whole(*world)) {
    throw std::runtime_error(fmt::format("{} does not make a whole world; {}", journal_name, without_journal));
  }
  loaded_ = world.has_value();
  files::remove_drafts(path_);
  files::remove_drafts(journal_path_);
  return world;
}

void WorldFile::open(World& world) {
  Shared& shared = *shared_;
  shared.recorded = shared.tried = shared.durable = shared.folded = shared.fold_tried = shared.cut = last_record_;
  world.journaled.record = last_record_;
  const std::string text = to_json(world);
  // A new world, and what the journal added to the one read, go into the world file before the journal begins anew:
  // empty, or with the new world, which it holds until the first fold. A folder that cannot take them keeps nothing,
  // so the start stops.
  if ((!loaded_ || journal_good_ > 0) && !files::replace(path_, text)) throw cannot_write(path_);
  if (!files::replace(journal_path_, loaded_ ? std::string() : world_line(text))) throw cannot_write(journal_path_);
  shared.journal = open_journal(journal_path_);
  if (!shared.journal) throw cannot_write(journal_path_);
  shared.world_size = text.size();

  std::vector<std::function<void(std::string&)>> ignored;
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
  std::string line = fmt::format("{{\"record\":{}", changes.number);
  for (const auto& part : changes.parts) part(line.append(","));
  line += "}\n";
  const std::lock_guard lock(shared_->mutex);
  shared_->waiting.emplace(changes.number, std::move(line));
  shared_->flusher_wakes.notify_one();
  return changes.number;
}

bool WorldFile::wait_for(std::uint64_t record) {
  std::unique_lock lock(shared_->mutex);
  shared_->flushed.wait(lock, [&] { return shared_->tried >= record; });
  return shared_->durable >= record;
}

void WorldFile::when_kept(std::uint64_t record, std::function<void(bool kept)> then) {
  bool kept = false;
  {
    const std::lock_guard lock(shared_->mutex);
    if (shared_->tried < record) {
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
    return shared.tried == shared.recorded && shared.to_copy.empty() && !shared.copying &&
           shared.fold_tried >= shared.folded;
  });
}

void WorldFile::save(World& world) {
  world.journaled.record = record(world);
  wait_for(world.journaled.record);
  {
    const std::lock_guard lock(shared_->mutex);
    shared_->stopping = true;
  }
  shared_->flusher_wakes.notify_all();
  shared_->copier_wakes.notify_all();
  flusher_.join();
  copier_.join();
  // The journal is only emptied once the world file holds all that it held.
  if (files::replace(path_, to_json(world)) && files::replace(journal_path_, "")) return;
  logging::error("server: cannot write {}", path_.string());
}

void WorldFile::flush_journal() {
  Shared& shared = *shared_;
  std::unique_lock lock(shared.mutex);
  while (true) {
    // The records are written in the order of their numbers; one that is still being put together holds up those
    // after it.
    const auto next_is_ready = [&] {
      return !shared.waiting.empty() && shared.waiting.begin()->first == shared.tried + 1;
    };
    // A fold whose cut failed waits for the next lines, which try it again.
    shared.flusher_wakes.wait(lock, [&] {
      return next_is_ready() || shared.folded > shared.fold_tried || (shared.stopping && shared.waiting.empty());
    });
    if (!next_is_ready() && shared.folded <= shared.fold_tried) return;
    std::vector<std::string> lines;
    std::uint64_t last = shared.tried;
    for (auto next = shared.waiting.begin(); next != shared.waiting.end() && next->first == last + 1;) {
      lines.push_back(std::move(next->second));
      next = shared.waiting.erase(next);
      ++last;
    }
    const std::uint64_t folded = shared.folded;
    lock.unlock();

    std::string text;
    for (const std::string& line : lines) text += line;
    bool wrote = false;
    if (folded > shared.cut || shared.must_rewrite) {
      // The world file holds the records up to `folded` now: the journal keeps only those after them, and the world
      // as it was made while nothing has been folded. Of the lines that a failed write may have left in part, the
      // journal keeps none: they are written whole from memory.
      const auto journal = files::read(journal_path_);
      const std::uint64_t until = shared.unwritten.empty() ? last - lines.size() + 1 : shared.unwritten_from;
      wrote = journal &&
              files::replace(journal_path_, std::string(folded == 0 ? first_world_line(*journal) : std::string_view()) +
                                                lines_after(*journal, folded, until) +
                                                lines_after(shared.unwritten + text, folded));
      if (wrote) sync_folder(journal_path_.parent_path());
      if (wrote) shared.journal = open_journal(journal_path_);
    } else {
      wrote = write_all(shared.journal.get(), text) && ::fdatasync(shared.journal.get()) == 0;
    }
    const int error = errno;
    if (wrote) {
      shared.unwritten.clear();
      if (std::exchange(shared.failing, false)) {
        logging::warning("server: {} can be written again, with the changes kept meanwhile", journal_path_.string());
      }
    } else {
      // A part of the lines may stand in the journal: it is written anew, whole, the next time.
      if (shared.unwritten.empty()) shared.unwritten_from = last - lines.size() + 1;
      shared.unwritten += text;
      if (!std::exchange(shared.failing, true)) {
        logging::error(
            "server: cannot write {} ({}): the world cannot be kept, and no change is answered as saved "
            "until it can be written",
            journal_path_.string(), reason(error));
      }
    }
    shared.must_rewrite = !wrote;

    lock.lock();
    if (wrote) shared.cut = std::max(shared.cut, folded);
    shared.fold_tried = std::max(shared.fold_tried, folded);
    shared.tried = last;
    if (wrote) shared.durable = last;
    shared.flushed.notify_all();
    std::vector<std::pair<std::uint64_t, std::function<void(bool)>>> due;
    while (!shared.callers.empty() && shared.callers.begin()->first <= last) {
      due.emplace_back(std::move(*shared.callers.begin()));
      shared.callers.erase(shared.callers.begin());
    }
    if (!due.empty()) {
      const std::uint64_t durable = shared.durable;
      lock.unlock();
      for (const auto& [record, then] : due) then(record <= durable);
      lock.lock();
    }
    std::uint64_t number = last - lines.size();
    for (std::string& line : lines) shared.to_copy.emplace_back(++number, std::move(line));
    shared.copier_wakes.notify_one();
  }
}

void WorldFile::keep_copy() {
  Shared& shared = *shared_;
  std::unique_lock lock(shared.mutex);
  while (true) {
    shared.copier_wakes.wait(lock, [&] { return !shared.to_copy.empty() || shared.stopping; });
    if (shared.stopping) return;
    auto lines = std::exchange(shared.to_copy, {});
    shared.copying = true;
    lock.unlock();

    for (const auto& [record, line] : lines) {
      if (!apply(shared.copy, Json::parse(line, Json::file_depth))) {
        logging::error("server: the journal's record {} does not apply", record);
      }
      shared.grown += line.size();
    }
    std::uint64_t folded = 0;
    if (shared.grown >= std::max(least_to_fold_, shared.world_size)) {
      shared.copy.journaled.record = lines.back().first;
      const std::string text = to_json(shared.copy);
      if (files::replace(path_, text)) {
        sync_folder(path_.parent_path());
        shared.world_size = text.size();
        shared.grown = 0;
        folded = lines.back().first;
        shared.copy_failing = false;
      } else if (!std::exchange(shared.copy_failing, true)) {
        logging::error("server: cannot write {} ({}); the journal goes on holding the changes", path_.string(),
                       reason(errno));
      }
    }

    lock.lock();
    shared.copying = false;
    if (folded > 0) {
      shared.folded = folded;
      shared.flusher_wakes.notify_one();
    }
    shared.flushed.notify_all();
  }
}

}  // namespace brisolt::server
