/*
 * Copies the game's measures into the component's own base and runs its scope on the engine's
 * scheduler.
 */
#include "core/component.h"

#include "core/game.h"
#include "engine/engine.h"

namespace brisolt {

Component::Component(Game& owner) : Metrics(owner.metrics), game(owner), scope(owner.engine.scheduler) {}

const Scope& Component::session() const { return game.session; }

}  // namespace brisolt
