#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace brisolt {

class Clock;
class MissingAssets;

/// Sounds on numbered channels, one at a time on each. Without an audio device everything runs the same, in silence.
class Audio {
 public:
  static constexpr int channel_count = 32;  ///< Numbered from 1.

  struct Playback {
    int channel = 1;
    int repeats = 0;  ///< After the first time; `endless` for a loop.
    /// Called once, on a later turn: with true when the sound played to its end, with false when it was stopped.
    std::function<void(bool finished)> on_end;
  };

  /// `audible` says whether to open the audio device.
  Audio(const Clock& clock, MissingAssets& missing, std::filesystem::path sound_root, bool audible);
  ~Audio();

  /// Ends the sounds whose time is over and runs the callbacks. The engine calls it once a turn.
  void update();

  /// `file` lies below the sound root. False when the channel is busy or the sound is missing; `on_end` is not called.
  bool play(std::string_view file, Playback playback);
  void stop(int channel);
  void stop_all();
  void pause(int channel);
  void resume(int channel);

  /// The file on the channel, paused or not; empty when the channel is free.
  std::string playing(int channel) const;

  /// From 0 to 1.
  double volume(int channel) const;
  void set_volume(int channel, double volume);
  double master_volume() const;
  void set_master_volume(double volume);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace brisolt
