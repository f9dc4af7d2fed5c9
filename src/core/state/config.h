#pragma once

#include "core/state/record.h"

namespace brisolt {

struct Config {
  UnknownFields unknown;

  void fields(auto&) {}
};

}  // namespace brisolt
