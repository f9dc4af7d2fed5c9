#pragma once

namespace brisolt {

/// Left is left in either direction of writing.
enum class Align { left, center, right };

}  // namespace brisolt
