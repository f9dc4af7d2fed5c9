#pragma once

namespace brisolt {

/// A place kept for a safety check to come. It takes any value and answers nothing.
class libSafety {
 public:
  template <typename Value>
  void set(const Value& /*value*/) {}
  template <typename Value>
  void get(const Value& /*value*/) const {}
};

}  // namespace brisolt
