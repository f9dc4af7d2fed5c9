#pragma once

#include "core/component.h"
#include "core/load_step.h"

namespace brisolt {

/// Hands out the special tasks, one after another.
class libSpecialEvents final : public Component {
 public:
  using Component::Component;

  void start_tasks_starter(const LoadStep& step = {});
  void stop_tasks_starter();
};

}  // namespace brisolt
