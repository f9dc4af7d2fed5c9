#pragma once

// A service: functions that several screens call, owned by `Game` under the service's established name. Copy this
// pair into the area's folder as `lib_<name>.*`, declare the member in `src/core/game.h` and make it in
// `src/app/game.cpp`. A service that only computes belongs in the area's `rules/` folder as plain functions.

#include "core/component.h"

namespace brisolt {

class libExample final : public Component {
 public:
  struct Params {
    int a = 0;
    int b = 0;
  };

  using Component::Component;

  /// Writes both fields to the console.
  void example_funtcion(const Params& params) const;
};

}  // namespace brisolt
