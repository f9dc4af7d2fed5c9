#pragma once

#include <optional>

#include "military/rules/transfer_amount.h"
#include "military/svc_exchange_units.h"
#include "ui/kit/pane.h"
#include "ui/kit/window.h"

namespace brisolt {

class Button;

/// Chooses how many of the dragged unit go to the other side, within the army's capacity, and sends the move.
class svcMsgExchange final : public Window {
 public:
  static constexpr Scene key = Scene::MSG_EXCHANGE;
  using Window::Window;

  /// For the unit that was last dragged on the transfer window.
  void show();
  /// Sends the move that the counts describe, and closes.
  void accept();
  /// Moves `step` units to the left count, or to the right one when negative.
  void refresh(Amount step);

  struct {
    Handle<Image> bg;
    Handle<Button> accept;
  } GUI;

 private:
  void check_btn(std::optional<bool> value = {});
  void check_capacity();
  bool from_parade() const { return params.from.type == "parade"; }

  UnitTransfer params;
  std::optional<TransferCounts> counts;
  Amount capacity = 0;
  Amount load = 0;

  struct {
    Handle<ShadowedText> left;
    Handle<ShadowedText> right;
    Handle<Button> cancel;
  } parts;
};

}  // namespace brisolt
