#pragma once

// A data table: constant records that the whole game reads, and nothing writes. Copy this file into `src/data/` as
// `db_<name>.h`, name the struct and the table after what they hold, and give each field its meaning.

#include <string_view>

namespace brisolt {

struct ExampleRecord {
  std::string_view tmp1;  ///< Say here what the field means and in what units.
};

/// Tables are `inline constexpr`, so every file that includes the header shares the one copy.
inline constexpr ExampleRecord example_db{.tmp1 = ""};

}  // namespace brisolt
