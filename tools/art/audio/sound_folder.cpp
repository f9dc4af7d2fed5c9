/*
 * Describes sounds to the catalogue as a path and a function that synthesises, levels and encodes
 * them when called. Effects and loops get the folder's reverb, music brings its own, and all of
 * them end in add.
 */
#include "art/audio/sound_folder.h"

#include "art/audio/mastering.h"
#include "art/audio/mp3.h"

namespace brisolt::art::audio {

SoundFolder::SoundFolder(Catalogue& catalogue, std::string folder, Room room, Level level)
    : catalogue_(catalogue), folder_(std::move(folder)), room_(room), level_(level) {}

void SoundFolder::effect(const std::string& name, std::function<Sound()> make) {
  // Copies the room, so the stored function does not depend on this object. Reverb goes before
  // trimming, so that the echoes are part of what is trimmed.
  add(name, [make = std::move(make), room = room_] { return Recording{trimmed(reverberate(make(), room))}; });
}

void SoundFolder::variants(const std::string& stem, int count, const std::function<Sound(int)>& make) {
  for (int take = 1; take <= count; ++take) effect(stem + std::to_string(take), [=] { return make(take); });
}

void SoundFolder::loop(const std::string& name, double seconds, std::function<Sound()> make) {
  add(name, [make = std::move(make), seconds, room = room_] {
    return Recording{looped(reverberate(make(), room), seconds)};
  });
}

void SoundFolder::music(const std::string& name, Piece piece) {
  add(name, [piece = std::move(piece)] { return perform(piece); });
}

void SoundFolder::add(const std::string& name, std::function<Recording()> record) {
  catalogue_.file("music/" + folder_ + name + ".mp3", [record = std::move(record), level = level_] {
    // The enumerators are themselves decibels, so the cast yields -20 for an effect.
    return encode_mp3(levelled(record(), static_cast<double>(level)));
  });
}

}  // namespace brisolt::art::audio
