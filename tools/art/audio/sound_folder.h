#pragma once

#include <functional>
#include <string>

#include "art/audio/reverb.h"
#include "art/audio/sequencer.h"
#include "art/kit/catalogue.h"

namespace brisolt::art::audio {

/// How loud the loudest moment of a sound is, in decibels below full scale.
enum class Level { loud = -14, music = -18, effect = -20, subtle = -27, ambience = -28 };

/// Enters sounds into the catalogue as MP3 files in one folder of the music, all in one room and equally loud.
class SoundFolder {
 public:
  /// `folder` is empty or ends in a slash. The names given to it have no ending.
  SoundFolder(Catalogue& catalogue, std::string folder, Room room = {}, Level level = Level::effect);

  void effect(const std::string& name, std::function<Sound()> make);
  /// `count` takes of one effect, named by `stem` and a number from 1 up.
  void variants(const std::string& stem, int count, const std::function<Sound(int take)>& make);
  void loop(const std::string& name, double seconds, std::function<Sound()> make);
  /// Music is always played in a hall, whatever the folder's room.
  void music(const std::string& name, Piece piece);

 private:
  void add(const std::string& name, std::function<Recording()> record);

  Catalogue& catalogue_;
  std::string folder_;
  Room room_;
  Level level_;
};

}  // namespace brisolt::art::audio
