#pragma once

#include "core/protocol/reply.h"
#include "core/screen.h"

namespace brisolt {

/// The VIP levels and what they give.
class svcVipInfo final : public Screen {
 public:
  static constexpr Scene key = Scene::VIP_INFO;
  using Screen::Screen;

  struct Params {
    Reply response;  ///< To `get_vip_config`.
  };
  void show(const Params& params);
};

}  // namespace brisolt
