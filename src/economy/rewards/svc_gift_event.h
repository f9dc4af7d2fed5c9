#pragma once

#include <string>

#include "core/component.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

struct Gains;

/// Claims a gift of the spring event and shows a card with what it brought: gems and other items, resources and
/// things. Whoever offers the claim shows the loading overlay first.
class svcGiftEvent final : public Component {
 public:
  using Component::Component;

  /// Hides the loading overlay when the request ends, however it ends.
  void get_gift(int id, const std::string& title);
  /// Nothing while a card is up. The gems among the resources are shown with the items.
  void show_msg(const std::string& title, Gains gains);
  void hide();

  bool showed() const { return static_cast<bool>(GR); }

  /// The card, while it is up.
  Handle<Group> GR;
};

}  // namespace brisolt
