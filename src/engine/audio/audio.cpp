/*
 * Keeps the books for the sounds on the channels and settles by the clock when each one is over.
 * `play` works out an end time from the length of the MP3 and stores a `Sound`; `update` and
 * `stop` take it out again and queue its callback, which runs at the end of `update`. The mixer,
 * when there is one, is told of these steps but never asked about them. Volumes are kept apart
 * from the sounds and outlast them.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <limits>

#include "engine/audio/mixer.h"
#include "engine/audio/mp3.h"
#include "engine/base/files.h"
#include "engine/base/later.h"
#include "engine/base/missing_assets.h"

namespace brisolt {
namespace {

constexpr std::size_t max_file_bytes = 32 << 20;
// Halved so that adding the clock's time or the length of a pause does not overflow.
constexpr Millis for_ever = std::numeric_limits<Millis>::max() / 2;

/// A sound on a channel. It ends by the clock, so the game runs the same with and without a device.
struct Sound {
  std::string file;
  Millis ends_at = 0;
  std::optional<Millis> paused_at;
  std::function<void(bool finished)> on_end;
};

bool is_channel(int channel) { return channel >= 1 && channel <= Audio::channel_count; }

// NaN fails the comparison and becomes 0, as a negative volume does; 1.5 becomes 1.
double within_range(double volume) { return volume > 0 ? std::min(volume, 1.0) : 0; }

}  // namespace

struct Audio::State {
  std::optional<Millis> duration_of(const std::filesystem::path& file) {
    if (const auto known = durations.find(file); known != durations.end()) return known->second;
    const auto duration = mp3_duration(files::read(file, max_file_bytes).value_or(""));
    // A failure is not remembered, so the next call reads the file again.
    if (duration) durations[file] = *duration;
    return duration;
  }

  Sound* sound_on(int channel) {
    const auto found = sounds.find(channel);
    return found == sounds.end() ? nullptr : &found->second;
  }

  void end(int channel, bool finished) {
    // The channel is free before the callback runs, so the callback can start another sound on it.
    // A channel without a sound posts nothing.
    if (auto ended = sounds.extract(channel)) callbacks.post(std::move(ended.mapped().on_end), finished);
  }

  const Clock& clock;
  MissingAssets& missing;
  std::filesystem::path root;
  std::unique_ptr<Mixer> mixer;  ///< Null without a device.
  std::map<std::filesystem::path, Millis> durations;
  std::map<int, Sound> sounds;
  std::map<int, double> volumes;
  double master_volume = 1;
  Later callbacks;
};

Audio::Audio(const Clock& clock, MissingAssets& missing, std::filesystem::path sound_root, bool audible)
    : state_(new State{clock, missing, std::move(sound_root), audible ? Mixer::open(channel_count) : nullptr}) {}

Audio::~Audio() = default;

void Audio::update() {
  if (state_->mixer) state_->mixer->update();
  const Millis now = state_->clock.steady();
  for (auto next = state_->sounds.begin(); next != state_->sounds.end();) {
    // The iterator moves on first, because `end` removes the entry it stood on.
    const auto& [channel, sound] = *next++;
    // The device lags a little behind the clock, so it is left to play the sound out.
    if (!sound.paused_at && sound.ends_at <= now) state_->end(channel, true);
  }
  // Runs after the loop, so a callback that plays or stops sounds does not change the map during
  // the walk.
  state_->callbacks.run();
}

bool Audio::play(std::string_view file, Playback playback) {
  if (!is_channel(playback.channel) || state_->sound_on(playback.channel)) return false;

  const auto path = files::below(state_->root, file);
  const auto duration = path ? state_->duration_of(*path) : std::nullopt;
  if (!duration) {
    state_->missing.report("sound", file);
    return false;
  }

  // A sound of 2000 ms with 2 repeats lasts 2000 + 2000 * 2 = 6000 ms.
  const Millis length = playback.repeats < 0 ? for_ever : *duration + *duration * playback.repeats;
  state_->sounds[playback.channel] = {
      .file = std::string(file), .ends_at = state_->clock.steady() + length, .on_end = std::move(playback.on_end)};
  if (state_->mixer) state_->mixer->play(playback.channel, *path, *duration, playback.repeats);
  return true;
}

void Audio::stop(int channel) {
  if (!is_channel(channel)) return;
  state_->end(channel, false);
  // Done even when the books show a free channel: the device may still be playing the tail of a
  // sound that ended by the clock.
  if (state_->mixer) state_->mixer->stop(channel);
}

void Audio::stop_all() {
  for (int channel = 1; channel <= channel_count; ++channel) stop(channel);
}

void Audio::pause(int channel) {
  Sound* sound = state_->sound_on(channel);
  if (!sound || sound->paused_at) return;
  sound->paused_at = state_->clock.steady();
  if (state_->mixer) state_->mixer->set_paused(channel, true);
}

void Audio::resume(int channel) {
  Sound* sound = state_->sound_on(channel);
  if (!sound || !sound->paused_at) return;
  // Due at 5000, paused at 3000 and resumed at 10000, a sound now ends at 12000, with the same
  // 2000 ms left to play.
  sound->ends_at += state_->clock.steady() - *sound->paused_at;
  sound->paused_at.reset();
  if (state_->mixer) state_->mixer->set_paused(channel, false);
}

std::string Audio::playing(int channel) const {
  const Sound* sound = state_->sound_on(channel);
  return sound ? sound->file : "";
}

double Audio::volume(int channel) const {
  const auto found = state_->volumes.find(channel);
  return found == state_->volumes.end() ? 1 : found->second;
}

void Audio::set_volume(int channel, double volume) {
  if (!is_channel(channel)) return;
  // Stored without the master volume: 0.5 under a master of 0.5 goes to the mixer as 0.25 but
  // still reads back as 0.5.
  state_->volumes[channel] = within_range(volume);
  if (state_->mixer) state_->mixer->set_volume(channel, within_range(volume) * master_volume());
}

double Audio::master_volume() const { return state_->master_volume; }

void Audio::set_master_volume(double master) {
  state_->master_volume = within_range(master);
  for (int channel = 1; channel <= channel_count; ++channel) set_volume(channel, volume(channel));
}

}  // namespace brisolt
