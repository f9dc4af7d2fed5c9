#pragma once

#include "core/protocol/request.h"

namespace brisolt {

struct libCgiApi {};

}  // namespace brisolt
