#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace brisolt::drive {

/// A step that could not be taken. It ends a test, a script or a scene of the gallery.
class Failure : public std::runtime_error {
 public:
  template <typename... Args>
  explicit Failure(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace brisolt::drive
