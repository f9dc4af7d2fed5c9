#pragma once

#include <string>

#include "core/component.h"
#include "core/load_step.h"
#include "engine/scene/nodes_fwd.h"
#include "engine/time/tween.h"

namespace brisolt {

struct Gains;

/// One-off gifts, the list of those already claimed, and the card that shows what a claim brought.
class svcGift final : public Component {
 public:
  using Component::Component;

  /// The load step that reads which gifts are claimed.
  void get_gift_list(const LoadStep& step = {});
  /// Claims a gift and shows its card under that title. A refusal is silent.
  void get_gift(int id, const std::string& title);
  /// Nothing while a card is up.
  void show_msg(const std::string& title, const Gains& gains);
  /// Closes the card, which takes a moment.
  void hide();

  /// A card is up, or closing.
  bool showed() const { return static_cast<bool>(GR); }

  Handle<Group> GR;

 private:
  Handle<Group> card_;
  Tween opening_;
};

}  // namespace brisolt
