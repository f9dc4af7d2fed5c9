#pragma once

namespace brisolt {

/// The `error` with which the server refuses a new building.
enum class CreationError { limit_reached = 7, not_allowed = 9, not_affordable = 11, slot_busy = 12 };

}  // namespace brisolt
