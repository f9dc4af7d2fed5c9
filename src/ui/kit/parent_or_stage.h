#pragma once

#include "core/game.h"
#include "core/lib_scenes.h"

namespace brisolt {

/// For an optional parent: the layer of screens when none was given. One that has been removed stays dead, so that what
/// is drawn too late is not left behind on the stage.
inline Handle<Group> parent_or_stage(const Game& game, const Handle<Group>& parent) {
  return parent == Handle<Group>() ? game.SCENES.layer(Layer::screens) : parent;
}

}  // namespace brisolt
