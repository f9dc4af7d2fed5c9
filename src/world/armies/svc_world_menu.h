#pragma once

#include "core/component.h"
#include "engine/scene/nodes_fwd.h"
#include "world/rules/menu_params.h"

namespace brisolt {

/// The ring of buttons around a tapped cell or map object. At most one is open.
class svcWorldMenu final : public Component {
 public:
  using Component::Component;

  /// Closes the open ring first.
  void show(const MenuParams& params);
  void hide();

  /// Whether any ring has opened since the game started.
  bool has_opened() const;
  /// Whether the open ring shows the tutorial's pointer.
  bool has_pointer() const;

  /// The open ring, around its origin. A moving object takes it into its own group, so it may go with that.
  Handle<Group> GR;
};

}  // namespace brisolt
