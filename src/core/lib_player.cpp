#include "core/lib_player.h"

#include "core/game.h"
#include "core/state/config.h"
#include "core/state/local_file.h"
#include "core/state/options.h"
#include "core/state/reference.h"
#include "core/state/settings.h"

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

template <typename Record>
void reset(const LocalFile& file, Record& record) {
  record = {};
  file.save(to_json(record));
}

template <typename Record>
void load_or_reset(const LocalFile& file, Record& record) {
  if (!read(file.load(), record)) reset(file, record);
}

/// The file goes first: where the disk is too full for the defaults, the player's credentials must not stay behind.
template <typename Record>
void clear(const LocalFile& file, Record& record) {
  file.remove();
  reset(file, record);
}

}  // namespace

libPlayer::libPlayer(Game& owner) : Component(owner) {
  load();
  load_reference();
  load_options();
}

void libPlayer::load() { load_or_reset(file_of(game, player_ending), game.CONFIG); }
void libPlayer::load_reference() { load_or_reset(file_of(game, reference_ending), game.REFERENCE); }
void libPlayer::load_options() { load_or_reset(file_of(game, options_ending), game.OPTIONS); }

void libPlayer::save() { file_of(game, player_ending).save(to_json(game.CONFIG)); }
void libPlayer::save_reference() { file_of(game, reference_ending).save(to_json(game.REFERENCE)); }
void libPlayer::save_options() { file_of(game, options_ending).save(to_json(game.OPTIONS)); }

void libPlayer::clear_config() { clear(file_of(game, player_ending), game.CONFIG); }
void libPlayer::clear_reference() { clear(file_of(game, reference_ending), game.REFERENCE); }

}  // namespace brisolt
