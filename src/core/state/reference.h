#pragma once

#include "core/state/record.h"

namespace brisolt {

struct Reference {
  UnknownFields unknown;

  void fields(auto&) {}
};

}  // namespace brisolt
