#pragma once

#include "core/game.h"
#include "engine/engine.h"
#include "engine/scene/stage.h"

namespace brisolt {

/// For an optional parent: the stage when none was given. One that has been removed stays dead, so that what is drawn
/// too late is not left behind on the stage.
inline Handle<Group> parent_or_stage(const Game& game, const Handle<Group>& parent) {
  return parent == Handle<Group>() ? game.engine.stage.root() : parent;
}

}  // namespace brisolt
