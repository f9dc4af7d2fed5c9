#pragma once

#include "core/state/table.h"
#include "engine/scene/nodes_fwd.h"
#include "ui/kit/window.h"

namespace brisolt {

/// The spring event, where fifty flowers are traded for the season's reward. The goods gained are shown in the
/// loot popup, and the screen is drawn anew once they are taken.
class svcSpringInfo final : public Window {
 public:
  static constexpr Scene key = Scene::SPRING_INFO;
  using Window::Window;

  static constexpr ItemId flower = 2010;
  static constexpr Amount price = 50;

  void show();

 private:
  void claim();

  Handle<Rect> veil_;
  Handle<Group> popup_;
};

}  // namespace brisolt
