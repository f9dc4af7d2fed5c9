#include "core/lib_player.h"

#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "core/state/local_file.h"
#include "core/state/options.h"
#include "core/state/reference.h"
#include "core/state/settings.h"
#include "data/texts.h"
#include "engine/base/file_writer.h"
#include "engine/engine.h"
#include "ui/boxes/svc_notice.h"
#include "ui/kit/toast.h"

namespace brisolt {
namespace {

constexpr std::string_view player_ending = ".dat";
constexpr std::string_view reference_ending = "_ref.dat";
constexpr std::string_view options_ending = "_opt.dat";

LocalFile file_of(const Game& game, std::string_view ending) {
  const Settings& settings = game.settings;
  return {std::filesystem::path(settings.data_dir) / (settings.DEVICE_ID + std::string(ending)),
          settings.DEFAULT_PASSWORD};
}

}  // namespace

/// The record is copied now; its text is made, encrypted and written on the writer's thread.
template <typename Record>
void libPlayer::queue_save(const LocalFile& file, const Record& record) {
  if (kept_.contains(file.path())) return;
  game.engine.disk.save(file.path(), [file, record] { return file.sealed(to_json(record)); });
}

template <typename Record>
void libPlayer::reset(const LocalFile& file, Record& record) {
  record = {};
  queue_save(file, record);
}

/// After what is still to be written to the file. One that cannot be read now is played without, and kept whole.
template <typename Record>
std::filesystem::path libPlayer::load_or_reset(const LocalFile& file, Record& record) {
  game.engine.disk.wait(file.path());
  const LocalFile::Loaded loaded = file.load();
  if (loaded.unreadable) {
    kept_.insert(file.path());
    record = {};
  } else if (!read(loaded.record, record)) {
    reset(file, record);
  }
  return loaded.kept;
}

/// The file goes first: where the disk is too full for the defaults, the player's credentials must not stay behind.
/// Both go after the saves before them, which therefore cannot bring the file back.
template <typename Record>
void libPlayer::clear(const LocalFile& file, Record& record) {
  // The player asked for the data to go, including a file that could not be read.
  kept_.erase(file.path());
  game.engine.disk.remove(file.path());
  reset(file, record);
}

libPlayer::libPlayer(Game& owner) : Component(owner), saves_failing_(owner.settings.installation_unwritten) {
  load();
  load_reference();
  load_options();
  game.engine.on_saves_failing.listen(scope.lifetime(), [this](bool failing) {
    saves_failing_ = failing;
    if (failing && may_tell_) toast(game, game.TEXTS("disk.unwritable"));
  });
}

void libPlayer::tell_troubles() {
  may_tell_ = true;
  if (!told_unread_ && (!unread_game_.where.empty() || !unread_options_.where.empty())) {
    told_unread_ = true;
    const auto told = [this](const Unread& unread, std::string_view in_place, std::string_view set_aside) {
      if (unread.where.empty()) return std::string();
      return game.TEXTS(unread.in_place ? in_place : set_aside) + "\n" + unread.where.string();
    };
    std::string message = told(unread_game_, "disk.unreadable", "disk.set_aside");
    const std::string options = told(unread_options_, "disk.options_unreadable", "disk.options_set_aside");
    message += message.empty() || options.empty() ? options : "\n\n" + options;
    // A path is too long to be read in the time that a toast stays.
    game.SCENES.show(&svcNotice::warning, {.msg = message, .block = true});
  }
  if (saves_failing_) toast(game, game.TEXTS("disk.unwritable"));
}

template <typename Record>
libPlayer::Unread libPlayer::load_told(const LocalFile& file, Record& record) {
  Unread unread{.where = load_or_reset(file, record)};
  unread.in_place = kept_.contains(file.path());
  return unread;
}

void libPlayer::load() { unread_game_ = load_told(file_of(game, player_ending), game.CONFIG); }
// The tables come again from the server at every load, so nothing that the player sees is lost with them.
void libPlayer::load_reference() { load_or_reset(file_of(game, reference_ending), game.REFERENCE); }
void libPlayer::load_options() { unread_options_ = load_told(file_of(game, options_ending), game.OPTIONS); }

void libPlayer::save() { queue_save(file_of(game, player_ending), game.CONFIG); }
void libPlayer::save_reference() { queue_save(file_of(game, reference_ending), game.REFERENCE); }
void libPlayer::save_options() { queue_save(file_of(game, options_ending), game.OPTIONS); }

void libPlayer::clear_config() { clear(file_of(game, player_ending), game.CONFIG); }
void libPlayer::clear_reference() { clear(file_of(game, reference_ending), game.REFERENCE); }

}  // namespace brisolt
