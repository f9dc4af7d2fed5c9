#pragma once

#include <array>
#include <string>

#include "core/state/table.h"
#include "economy/svc_market.h"
#include "ui/kit/window.h"

namespace brisolt {

/// How much of one resource to sell or buy, with three pairs of step buttons, over the market.
class svcMsgMarket final : public Window {
 public:
  static constexpr Scene key = Scene::MSG_MARKET;
  /// A market lot.
  struct Params {
    svcMarket::Tab type = svcMarket::Tab::sell;
    std::string res;  ///< The resource traded.
    double price = 0;
    double time = 0.24;
    double taxe = 0;
  };
  using Window::Window;

  void show(const Params& params);
  /// Applies a step, or with 0 only shows the figures again.
  void refresh(Amount step);
  void timer_cancel();

  svcMarket::Tab type = svcMarket::Tab::sell;
  Amount amount = 0;

 private:
  void hide() override;
  void press_step(Amount step);
  void confirm();

  Params lot_;
  double factor_ = 0.24;
  Timer tmr_start_counter;
  Timer tmr_counter;
  struct {
    Handle<Text> get;
    Handle<Text> pay;
    Handle<Text> third;
    Handle<Image> pay_picture;
    Handle<Image> confirm;
    Handle<Group> cancel;
    Handle<Group> confirm_group;
  } GUI;
};

}  // namespace brisolt
