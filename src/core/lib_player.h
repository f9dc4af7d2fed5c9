#pragma once

#include <filesystem>
#include <set>

#include "core/component.h"

namespace brisolt {

class LocalFile;

/// Keeps `CONFIG`, `REFERENCE` and `OPTIONS` in their three encrypted files. Making it reads them; saving copies the
/// record and leaves the rest to the engine's writer, so that the game never waits for the disk.
class libPlayer final : public Component {
 public:
  explicit libPlayer(Game& owner);

  void load();
  void load_reference();
  void load_options();

  /// A save that fails is logged and told (see `tell_troubles`), and leaves the earlier file whole; the next save tries
  /// again. Those of one file are written in their order; one that is still waiting gives way to a newer one.
  void save();
  void save_reference();
  void save_options();

  /// Back to the defaults, in memory and in the file, after the saves that are still to be written.
  void clear_config();
  void clear_reference();

  /// Tells the player of what is wrong with the files, where it is seen: the title and the town ask each time they
  /// open. A saved game or settings that could not be read are told once, with where they are kept, in a box that
  /// waits to be read; saves that fail, by a toast at every asking while they fail, and as soon as they begin to fail.
  /// Nothing is told before one of them first asks, since nothing would be seen.
  void tell_troubles();

 private:
  template <typename Record>
  void queue_save(const LocalFile& file, const Record& record);
  template <typename Record>
  void reset(const LocalFile& file, Record& record);
  /// Says where what could not be read lies now, if anything.
  template <typename Record>
  std::filesystem::path load_or_reset(const LocalFile& file, Record& record);
  template <typename Record>
  void clear(const LocalFile& file, Record& record);

  /// Files that were there but could not be read: they are never written over in this run.
  std::set<std::filesystem::path> kept_;
  /// A file that the player must hear of, since what it held is lost to this run.
  struct Unread {
    /// The file itself, kept, or the copy it was set aside as; empty while all is well.
    std::filesystem::path where;
    bool in_place = false;
  };
  template <typename Record>
  Unread load_told(const LocalFile& file, Record& record);

  Unread unread_game_;
  Unread unread_options_;
  bool may_tell_ = false;
  bool told_unread_ = false;
  bool saves_failing_ = false;
};

}  // namespace brisolt
