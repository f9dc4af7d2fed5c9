#pragma once

#include <unistd.h>

#include <utility>

namespace brisolt {

/// Owns a file, pipe or socket of the operating system.
class Descriptor {
 public:
  /// A negative number, as a failed call returns it, makes an empty one.
  explicit Descriptor(int number = -1) : number_(number) {}
  Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  Descriptor& operator=(Descriptor other) noexcept {
    std::swap(number_, other.number_);
    return *this;
  }
  ~Descriptor() {
    if (*this) ::close(number_);
  }

  explicit operator bool() const { return number_ >= 0; }
  int get() const { return number_; }

 private:
  int number_;
};

}  // namespace brisolt
