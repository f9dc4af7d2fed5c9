/*
 * Spreads each named channel over four engine voices, so that up to four sounds can overlap on it.
 * play() asks the options, remembers the file, clears the channel if need be and takes the first
 * silent voice; stopping, pausing and setting a volume act on all four. The master volume is kept
 * as a percentage in OPTIONS and handed to the engine as a fraction.
 */
#include "ui/svc_sound.h"

#include <algorithm>
#include <array>

#include "core/game.h"
#include "core/state/options.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "ui/volume_indicator.h"

namespace brisolt {
namespace {

constexpr int full_volume = 100;
constexpr int volume_step = 10;

/// The engine's channels behind a named one: its own number, then those for sounds that are laid over it.
std::array<int, 4> voices_of(Channel channel) {
  // Channels are numbered from 1 to 7, so a stride of 7 keeps their voices apart: effect, which is
  // 2, has 2, 9, 16 and 23, and the last voice of spare is 28.
  constexpr int stride = static_cast<int>(Channel::spare);
  static_assert(4 * stride <= Audio::channel_count);
  const int own = static_cast<int>(channel);
  return {own, own + stride, own + 2 * stride, own + 3 * stride};
}

}  // namespace

svcSound::svcSound(Game& owner) : Component(owner), indicator_(std::make_unique<VolumeIndicator>(owner)) {
  set_volume(game.OPTIONS.volume);
}

svcSound::~svcSound() = default;

bool svcSound::allowed(Channel channel) const {
  if (channel == Channel::music || channel == Channel::main_music) return game.OPTIONS.music;
  return channel == Channel::spare || game.OPTIONS.sound;
}

void svcSound::play(const Params& params) {
  if (params.file.empty() || !allowed(params.channel)) return;
  // Remembered only after the check above, so a play that the options refuse leaves the earlier
  // file in place.
  memory[params.channel] = params.file;
  if (params.on_stop || paused_.contains(params.channel)) stop(params.channel);
  started_.insert(params.channel);

  Audio& audio = game.engine.audio;
  const auto voices = voices_of(params.channel);
  const auto free = std::ranges::find_if(voices, [&audio](int voice) { return audio.playing(voice).empty(); });
  // A fifth sound laid over four that still play is dropped, and its event does not run.
  if (free == voices.end()) return;
  const auto on_end = [event = params.event](bool finished) {
    if (finished) call(event);
  };
  // The engine counts the repeats after the first play: a loop of 1 gives 0, 3 gives 2, and 0 or
  // less gives endless.
  audio.play(params.file, {.channel = *free, .repeats = params.loop > 0 ? params.loop - 1 : endless, .on_end = on_end});
}

void svcSound::play_from_memory(Channel channel) { play({.file = memory[channel], .channel = channel}); }

void svcSound::stop(Channel channel) {
  started_.erase(channel);
  paused_.erase(channel);
  for (const int voice : voices_of(channel)) game.engine.audio.stop(voice);
}

// stop() erases the channel from the set, so each pass must read a new first element, and the loop
// ends when none is left.
void svcSound::stop_all() {
  while (!started_.empty()) stop(*started_.begin());
}

void svcSound::pause(Channel channel) {
  paused_.insert(channel);
  for (const int voice : voices_of(channel)) game.engine.audio.pause(voice);
}

void svcSound::setVolume(double value, Channel channel) {
  if (!started_.contains(channel)) return;
  for (const int voice : voices_of(channel)) game.engine.audio.set_volume(voice, value);
}

double svcSound::getVolume(Channel channel) const { return game.engine.audio.volume(voices_of(channel).front()); }

void svcSound::set_volume(int percent) {
  game.OPTIONS.volume = std::clamp(percent, 0, full_volume);
  game.engine.audio.set_master_volume(static_cast<double>(game.OPTIONS.volume) / full_volume);
}

// Integer division drops the remainder: 47 becomes 4 * 10 = 40.
void svcSound::slide_list(int slider_value) { set_volume(slider_value / volume_step * volume_step); }

void svcSound::set_indicator(Step step) {
  set_volume(game.OPTIONS.volume + (step == Step::up ? volume_step : -volume_step));
  indicator_->show(game.OPTIONS.volume);
}

void svcSound::set_sound(bool state) {
  is_sound = state;
  check_sound();
}

void svcSound::check_sound() { game.engine.audio.set_master_volume(is_sound ? 1 : 0); }

}  // namespace brisolt
