#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "core/component.h"

namespace brisolt {

class VolumeIndicator;

enum class Channel { background = 1, effect, other, music, sound, main_music, spare };

/// The only way the game plays audio: named channels under the player's sound and music options.
class svcSound final : public Component {
 public:
  struct Params {
    std::string file;  ///< Below the sound root. Empty plays nothing.
    Channel channel = Channel::sound;
    int loop = 1;         ///< The number of plays; 0 or `endless` plays until stopped.
    Action event;         ///< Runs when the sound has played to its end.
    bool on_stop = true;  ///< Stops what the channel is playing first; otherwise the two are heard together.
  };
  enum class Step { up, down };

  explicit svcSound(Game& owner);
  ~svcSound() override;

  void play(const Params& params);
  void click() { play({.file = "ui/click.mp3"}); }
  /// Plays the file that was last started on the channel again: once, and from its start.
  void play_from_memory(Channel channel);
  void stop(Channel channel);
  void stop_all();
  /// Nothing resumes a pause: the next play starts afresh.
  void pause(Channel channel);

  /// From 0 to 1. Ignored for a channel that has not played since it was last stopped.
  void setVolume(double value, Channel channel);
  double getVolume(Channel channel) const;

  /// The master volume, from 0 to 100. It goes into `OPTIONS`, which is not saved.
  void set_volume(int percent);
  /// For a volume slider: `set_volume` with its value rounded down to a whole step.
  void slide_list(int slider_value);
  /// For the volume keys: moves the master volume by a step, shows the indicator, and saves the options after it.
  void set_indicator(Step step);

  /// The master mute: false is silence, true is full volume.
  void set_sound(bool state);
  void check_sound();
  bool get_volume() const { return is_sound; }

 private:
  bool allowed(Channel channel) const;

  std::map<Channel, std::string> memory;
  std::set<Channel> started_;  ///< And not stopped since, though the sound may have ended.
  std::set<Channel> paused_;
  bool is_sound = true;
  std::unique_ptr<VolumeIndicator> indicator_;
};

}  // namespace brisolt
