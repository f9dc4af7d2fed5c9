#pragma once

#include <string_view>

#include "core/component.h"
#include "data/animations/animations.h"
#include "engine/scene/sprite.h"

namespace brisolt {

/// Makes sprites from the game's animations.
class svcAnimation final : public Component {
 public:
  using Component::Component;

  /// The sprite does not play yet. An unknown key is reported and gives an empty handle.
  Handle<Sprite> show(const Handle<Group>& parent, std::string_view key, const Placement& placement = {},
                      int passes = endless);
  Handle<Sprite> show(const Handle<Group>& parent, const Animation& animation, const Placement& placement = {},
                      int passes = endless);

  /// `show`, and starts it.
  Handle<Sprite> play(const Handle<Group>& parent, std::string_view key, const Placement& placement = {},
                      int passes = endless);
};

Sheet sheet_of(const Animation& animation);

}  // namespace brisolt
