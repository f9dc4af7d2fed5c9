#pragma once

#include <string>
#include <string_view>

#include "engine/base/clock.h"
#include "engine/base/geometry.h"

namespace brisolt::drive {

/// One line of a script, read from left to right. What is absent or unusable throws a `Failure`.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  bool empty() const { return rest_.empty(); }
  std::string word();
  /// All that is left, with the blanks inside it.
  std::string text();
  double number(double lowest, double highest);
  Point point();
  Millis time();
  void expect_end() const;

 private:
  std::string_view rest_;
};

}  // namespace brisolt::drive
