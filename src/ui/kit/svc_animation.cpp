#include "ui/kit/svc_animation.h"

#include "core/game.h"
#include "engine/base/missing_assets.h"
#include "engine/engine.h"
#include "engine/scene/group.h"

namespace brisolt {

Handle<Sprite> svcAnimation::show(const Handle<Group>& parent, std::string_view key, const Placement& placement,
                                  int passes) {
  if (const Animation* animation = find_animation(key)) return show(parent, *animation, placement, passes);
  game.engine.missing.report("animation", key);
  return {};
}

Handle<Sprite> svcAnimation::show(const Handle<Group>& parent, const Animation& animation, const Placement& placement,
                                  int passes) {
  const auto sprite = parent->add_sprite(sheet_of(animation), placement);
  sprite->set_passes(passes);
  return sprite;
}

Handle<Sprite> svcAnimation::play(const Handle<Group>& parent, std::string_view key, const Placement& placement,
                                  int passes) {
  const auto sprite = show(parent, key, placement, passes);
  sprite->play();
  return sprite;
}

Sheet sheet_of(const Animation& animation) {
  return {animation.img, animation.width, animation.height, animation.count, animation.time};
}

}  // namespace brisolt
