/*
 * Declares the screen keyed as Scene::UP_PANEL, which takes new Resources through update() and a
 * new Amount through update_power(); `power` stays empty until it is given a value.
 */
#pragma once

#include <string>

#include "core/protocol/reply.h"
#include "core/screen.h"
#include "core/state/table.h"

namespace brisolt {

class svcRes final : public Screen {
 public:
  static constexpr Scene key = Scene::UP_PANEL;
  struct Params {
    Action event;  ///< Runs once the screen has drawn itself.
  };
  std::optional<Amount> power;
  using Screen::Screen;

  void show(const Params& params);
  void update(const Resources& res);
  void update_power(Amount);
  void throne_msg(const Reply&);
  void alarm_army_func();
};

}  // namespace brisolt
