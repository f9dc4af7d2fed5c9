/*
 * Plays sounds through SDL_mixer by one of three routes, which `play` chooses from the duration
 * and the state of the music stream. Short sounds start from kept samples, a long one takes the
 * stream, and a further long one is decoded on a thread until `update` finds it ready. The `Voice`
 * of a channel holds its volume, pause and repeats, so a sound still being decoded can be paused
 * or turned down; `apply_settings` carries volume and pause to the library.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"

namespace brisolt {
namespace {

constexpr int sample_rate = 44'100;
constexpr int stereo = 2;
constexpr int buffer_samples = 1024;
constexpr Millis longest_short_sound = 5000;  // Decodes in a third of a frame.

std::shared_ptr<Mix_Chunk> decode(const std::filesystem::path& file) {
  Mix_Chunk* samples = Mix_LoadWAV(file.c_str());
  if (!samples) logging::warning("Cannot decode {}: {}", file.string(), Mix_GetError());
  // Null after a failure; `start_samples` then starts nothing.
  return {samples, Mix_FreeChunk};
}

template <typename T>
bool is_ready(const std::future<T>& future) {
  // An empty future has to be ruled out first, since waiting on one is not allowed. The zero wait
  // only polls.
  return future.valid() && future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// The sound library writes its own complaints to standard error when a machine has no sound card: eight lines that
/// say nothing the one line of ours does not. They are held back while the device is opened.
class QuietStandardError {
 public:
  QuietStandardError() : kept_(::dup(STDERR_FILENO)) {
    const int nowhere = ::open("/dev/null", O_WRONLY);
    if (kept_ >= 0 && nowhere >= 0) ::dup2(nowhere, STDERR_FILENO);
    if (nowhere >= 0) ::close(nowhere);
  }
  ~QuietStandardError() {
    if (kept_ < 0) return;
    ::dup2(kept_, STDERR_FILENO);
    ::close(kept_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int kept_;
};

bool open_device() {
  // Gone again on return, so standard error is restored before `Mixer::open` logs its warning.
  const QuietStandardError quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(sample_rate, MIX_DEFAULT_FORMAT, stereo, buffer_samples) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

struct Mixer::Stream {
  int channel;
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music;
};

std::unique_ptr<Mixer> Mixer::open(int channel_count) {
  if (open_device()) return std::unique_ptr<Mixer>(new Mixer(channel_count));
  logging::warning("The game plays without sound: {}", SDL_GetError());
  return nullptr;
}

// One extra slot lets channel numbers from 1 serve directly as indexes; slot 0 stays unused.
Mixer::Mixer(int channel_count) : voices_(channel_count + 1) {
  Mix_Init(MIX_INIT_MP3);
  Mix_AllocateChannels(channel_count + 1);
}

Mixer::~Mixer() {
  // All of these need the device while they go.
  abandoned_.clear();
  // Waits for decodings still running, and lets go of samples that `short_sounds_` may share.
  voices_.clear();
  short_sounds_.clear();
  stream_.reset();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::play(int channel, const std::filesystem::path& file, Millis duration, int repeats) {
  stop(channel);
  voices_[channel].repeats = repeats;
  if (duration <= longest_short_sound) {
    Samples& kept = short_sounds_[file];
    if (!kept) kept = decode(file);
    start_samples(channel, kept);
  } else if (stream_is_free()) {
    start_stream(channel, file);
  } else {
    voices_[channel].decoding = std::async(std::launch::async, decode, file);
  }
}

void Mixer::stop(int channel) {
  Voice& voice = voices_[channel];
  if (is_streamed(channel)) stream_.reset();
  Mix_HaltChannel(channel);
  // Moved out first, because overwriting a running decoding in the next line would block until it
  // ends.
  if (voice.decoding.valid()) abandoned_.push_back(std::move(voice.decoding));
  // Only the volume outlives the sound; pause and repeats start afresh.
  voice = {.volume = voice.volume};
}

void Mixer::set_paused(int channel, bool paused) {
  voices_[channel].paused = paused;
  apply_settings(channel);
}

void Mixer::set_volume(int channel, double volume) {
  voices_[channel].volume = volume;
  apply_settings(channel);
}

void Mixer::update() {
  std::erase_if(abandoned_, is_ready<Samples>);
  for (int channel = 1; channel < std::ssize(voices_); ++channel) {
    // `get` empties the future, so the sound starts only once.
    if (is_ready(voices_[channel].decoding)) start_samples(channel, voices_[channel].decoding.get());
  }
}

bool Mixer::is_streamed(int channel) const { return stream_ && stream_->channel == channel; }

// Paused music still counts as playing, so a paused stream is not taken over.
bool Mixer::stream_is_free() const { return !stream_ || !Mix_PlayingMusic(); }

void Mixer::start_stream(int channel, const std::filesystem::path& file) {
  stream_.reset(new Stream{channel, {Mix_LoadMUS(file.c_str()), Mix_FreeMusic}});
  apply_settings(channel);
  const int repeats = voices_[channel].repeats;
  // The library counts plays for music but extra loops for samples: 2 repeats are 3 here and 2 in
  // `start_samples`.
  if (Mix_PlayMusic(stream_->music.get(), repeats < 0 ? -1 : repeats + 1) != 0) {
    logging::warning("Cannot play {}: {}", file.string(), Mix_GetError());
  }
}

void Mixer::start_samples(int channel, Samples samples) {
  if (!samples) return;
  Voice& voice = voices_[channel];
  voice.samples = std::move(samples);
  Mix_PlayChannel(channel, voice.samples.get(), std::max(voice.repeats, -1));
  // Comes after the start, so that a sound paused while it was being decoded is held at once.
  apply_settings(channel);
}

void Mixer::apply_settings(int channel) {
  const Voice& voice = voices_[channel];
  // A volume of 0.5 gives 0.5 * 128 = 64.
  const int level = static_cast<int>(std::lround(voice.volume * MIX_MAX_VOLUME));
  Mix_Volume(channel, level);
  voice.paused ? Mix_Pause(channel) : Mix_Resume(channel);
  // The music settings are shared, so only the channel that owns the stream may touch them.
  if (!is_streamed(channel)) return;
  Mix_VolumeMusic(level);
  voice.paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

}  // namespace brisolt
