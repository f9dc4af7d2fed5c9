#pragma once

#include "core/state/record.h"

namespace brisolt {

struct Config {
  std::string did;
  UnknownFields unknown;

  void fields(auto&) {}
};

}  // namespace brisolt
