#pragma once

#include "engine/base/lifetime.h"

namespace brisolt {

/// How a step of the load pipeline reports: it calls exactly one of the two, once, at once or from a reply.
struct LoadStep {
  Action success = [] {};
  Action failed = [] {};
};

}  // namespace brisolt
