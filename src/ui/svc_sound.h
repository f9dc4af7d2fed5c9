#pragma once

#include <string>

#include "core/component.h"

namespace brisolt {

enum class Channel { background = 1, effect, other, music, sound, main_music, spare };

/// The only way the game plays audio: named channels under the player's sound and music options.
class svcSound final : public Component {
 public:
  struct Params {
    std::string file;  ///< Below the sound root. Empty plays nothing.
    Channel channel = Channel::sound;
    int loop = 1;         ///< The number of plays; 0 or `endless` plays until stopped.
    Action event;         ///< Runs when the sound has played to its end.
    bool on_stop = true;  ///< Stops what the channel is playing first.
  };
  enum class Step { up, down };
  using Component::Component;

  void play(const Params& params);
  void click() { play({.file = "ui/click.mp3"}); }
  void stop(Channel channel);
  void setVolume(double value, Channel channel);
  void set_indicator(Step step);
};

}  // namespace brisolt
