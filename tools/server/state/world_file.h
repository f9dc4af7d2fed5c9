#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/descriptor.h"

namespace brisolt::server {

struct World;

/// The world on disk: `world.json`, the whole world as it stood after some numbered change, and `world.journal`, each
/// change as a numbered line, appended as it is made. A change costs what it writes, whatever the size of the world,
/// and a line holds what changed alone: the tables leave out each entry, and each field of an entry, that the journal
/// has as it stands, so that a record in which nothing changed writes no line. A worker flushes the journal for all the
/// changes that wait at once; another keeps a copy of the world as the disk has
/// it, and writes it whole in the background once the journal has grown as large as the world, after which the journal
/// begins anew; once a line does not apply to that copy, it writes it no more, and the journal keeps all. Reading takes
/// the world file, then what the journal adds; a last line that a kill cut short is left out. A new world is also the
/// journal's first line, so that until the first fold the journal alone gives it back.
/// A journal is only ever emptied or cut once the world file that is there holds what goes. The world file carries the
/// number of the last record that it holds, and the numbers go on from the highest that the world file or the journal
/// holds, across every stop and start, so that no new line is ever passed over as one that the world file has.
///
/// Once a write of the journal fails, the world in memory is no longer the world on the disk, and nothing more is
/// written: the lines of that write are cut away again, every record from then on is answered as not kept, and
/// `failure` says why, so that the server stops. A journal that has been removed or replaced while it was open is
/// written anew from the open file, with all that it held, before anything written into it is answered as kept.
///
/// The folder is held open, and both files are only ever written through it, each rename followed by a sync of the
/// folder: so a folder moved while the server runs is still the one written, and one in its place is never touched.
/// Once the folder's path no longer names it, moved or removed, nothing more is written and `failure` says where the
/// world has gone. The files and the folder are looked at after each write and, while nothing is written, once a
/// second: a file taken away, replaced or cut short is written anew from what the server holds, the journal from its
/// open file, or, where that has been cut as well, from the copy, which the world file then takes whole.
class WorldFile {
 public:
  /// The journal is folded into the world file once it holds `least_to_fold` bytes, or as much as the world if that is
  /// more: so a start reads at most about twice the world, and writing the world costs about what the journal took.
  /// Makes the folder if it is not there, and throws when it cannot be opened.
  explicit WorldFile(const std::filesystem::path& folder, std::size_t least_to_fold = 4 << 20);
  /// Stops the workers. What has not been recorded is lost: `save` first.
  ~WorldFile();
  WorldFile(const WorldFile&) = delete;
  WorldFile& operator=(const WorldFile&) = delete;

  /// Takes the folder for this one alone, for as long as it lives: false when another holds it. The lock is on the
  /// folder itself, which the files are written through, so no file removed from it lets a second one in, and one on
  /// a new folder that has taken the path never meets this one's files; the system lets go of it however the process
  /// ends.
  bool hold();
  const std::filesystem::path& folder() const { return folder_path_; }

  /// Nothing when no world has been saved yet. Throws for a damaged file, for a journal without the world file that it
  /// adds to, for a world file without its journal and for a file larger than the machine's memory, so that none is
  /// ever overwritten; the message says what each way out keeps and loses. Also clears what a killed save left behind.
  std::optional<World> load();
  /// Begins to keep this world, as `load` gave it or as it has just been made, and forgets its changes. Throws when
  /// the folder cannot be written.
  void open(World& world);

  /// A part of a line of the journal, for one field of the world.
  struct Part {
    /// Makes its text, on the thread that records, beside the other records' parts.
    std::function<void()> prepare;
    /// Appends `"FIELD":CHANGES` and returns true, or returns false when the journal has all of it already: in the
    /// order of the records, one at a time, on the thread that writes the journal.
    std::function<bool(std::string& line)> write;
  };
  /// What may have changed since the last record, taken out of the world: copies of the entries handed out, numbered
  /// in the order of the takings, without any writing.
  struct Changes {
    std::uint64_t number = 0;  ///< Of the record, or of the last record before when nothing was handed out.
    std::vector<Part> parts;
  };
  /// Under the world's lock. Costs what was handed out, whatever the size of the world.
  Changes take(World& world);
  /// Appends what changed to the journal without the world; it is on the disk soon after. A record in which nothing
  /// changed writes no line. Returns the number to wait for.
  std::uint64_t record(Changes changes);
  std::uint64_t record(World& world) { return record(take(world)); }
  /// Until that record and all before it are on the disk, or a write has failed: whether they are on the disk.
  bool wait_for(std::uint64_t record);
  /// Calls `then` once that record and all before it are on the disk (true), or a write has failed (false): at once,
  /// or on the thread that writes the journal.
  void when_kept(std::uint64_t record, std::function<void(bool kept)> then);
  /// Until all that has been recorded has been written or a write has failed, and folded if it was due.
  void settle();
  /// Once a write has failed, why, in one line that names the file and says what the disk holds: from then on
  /// nothing is written, and the world in memory holds changes that the disk does not.
  std::optional<std::string> failure() const;
  /// Writes the world whole, and begins the journal anew: at the end. Writes nothing once a write has failed, since the
  /// disk then holds all that was kept and the world in memory more.
  void save(World& world);

 private:
  struct Shared;

  void flush_journal();
  /// Appends the lines and makes sure that the journal's name still gives them; else why they are not kept.
  std::optional<std::string> append(std::string_view lines);
  /// Makes sure that the journal's name gives the open file, and that it holds all that was kept and `written`, the
  /// lines just appended, writing it anew where it does not; else why they are not kept.
  std::optional<std::string> look(std::string_view written);
  /// Where the folder has gone, once its path no longer names it.
  std::optional<std::string> folder_gone() const;
  /// Writes the journal anew from the open file, with its lines after `record` alone, and goes on in the new file.
  bool write_anew(std::uint64_t record);
  /// Has the copier write the world whole with all that was kept, and begins the journal anew with `written`.
  bool write_anew_from_copy(std::string_view written);
  /// Replaces the file of that name in the folder, and syncs the folder so that the new name outlives a power cut.
  bool write_file(const char* name, std::string_view text);
  /// Throws when it cannot tell.
  bool has(const char* name) const;
  void keep_copy();

  std::filesystem::path folder_path_, path_, journal_path_;
  Descriptor folder_;
  std::size_t least_to_fold_;
  std::size_t journal_good_ = 0;                           ///< The bytes of the journal that `load` could read.
  std::uint64_t last_record_ = 0;                          ///< Of the last record that `load` found, in either file.
  bool loaded_ = false;                                    ///< Whether `load` found a world.
  std::map<std::string, std::string, std::less<>> plain_;  ///< Of the fields that note nothing, as last recorded.
  std::unique_ptr<Shared> shared_;
  std::thread flusher_, copier_;
};

}  // namespace brisolt::server
