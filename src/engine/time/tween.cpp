/*
 * Forwards calls to the tween's state if that still exists; the locked pointer keeps it in
 * existence until the call returns.
 */
#include "engine/time/tween.h"

#include "engine/time/tween_state.h"

namespace brisolt {

bool Tween::running() const {
  const auto state = state_.lock();
  return state && state->alive();
}

void Tween::cancel() const {
  if (const auto state = state_.lock()) state->cancel();
}

void Tween::pause() const {
  if (const auto state = state_.lock()) state->pause();
}

void Tween::resume() const {
  if (const auto state = state_.lock()) state->resume();
}

}  // namespace brisolt
