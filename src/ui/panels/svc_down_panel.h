/*
 * Declares the screen keyed as Scene::DOWN_PANEL, which is opened through show() with its Params
 * and keeps no state of its own beyond what Screen holds.
 */
#pragma once

#include <string>

#include "core/screen.h"
#include "core/state/record.h"

namespace brisolt {

class svcDownPanel final : public Screen {
 public:
  static constexpr Scene key = Scene::DOWN_PANEL;
  struct Params {
    Action event;  ///< Runs once the screen has drawn itself.
  };
  using Screen::Screen;

  void show(const Params& params);
  void inTown();
  void alarm_city_func();
  void check_read_reward();
  void setAttention();
  void create_chat();
  void refresh_active_task();
  void check_event_anim();
  void updateUnread(Amount);
};

}  // namespace brisolt
