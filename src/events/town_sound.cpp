/*
 * Walks one shared channel list for both the silence and the return, so that each channel paused
 * is also started again, and sets or clears the ship's `stop_sound` flag along with it.
 */
#include "events/town_sound.h"

#include "core/game.h"
#include "town/view/svc_ship.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

constexpr Channel town_channels[] = {Channel::background, Channel::effect, Channel::other, Channel::music,
                                     Channel::sound};

}  // namespace

void pause_town_sound(Game& game) {
  for (const Channel channel : town_channels) game.sound.pause(channel);
  game.ship.stop_sound = true;
}

void resume_town_sound(Game& game) {
  for (const Channel channel : town_channels) game.sound.play_from_memory(channel);
  game.ship.stop_sound = false;
}

}  // namespace brisolt
