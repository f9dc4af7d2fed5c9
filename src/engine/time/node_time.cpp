// The part of `Node` that runs in time.

#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"
#include "engine/time/scheduler.h"

namespace brisolt {

Tween Node::tween(Motion motion) {
  if (!stage()) return {};
  return stage()->engine().scheduler.start_tween(std::nullopt, Handle<>(*this), std::move(motion));
}

void Node::cancel_tweens() {
  if (stage()) stage()->engine().scheduler.cancel_tweens(*this);
}

}  // namespace brisolt
