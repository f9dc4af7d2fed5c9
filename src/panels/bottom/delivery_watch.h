#pragma once

#include "core/component.h"

namespace brisolt {

class MainButtons;
struct Reply;

/// Turns the market button into the collect button while goods from the market wait to be collected.
/// It lasts for one sign-in, so another account never inherits a delivery.
class DeliveryWatch final : public Component {
 public:
  /// `arrival` is the panel's timer, which the market may cancel.
  DeliveryWatch(Game& owner, MainButtons& buttons, Timer& arrival);

  void check_buy();
  void collect();

 private:
  void watch(const Reply& prices);
  void show_button();

  MainButtons& buttons_;
  Timer& arrival_;
  bool is_buy_market_ = false;
};

}  // namespace brisolt
